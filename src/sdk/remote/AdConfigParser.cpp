/*
 * Reads the remote ad configuration into the controller's current record and into the records that
 * wait in `dicRegionWait4Campain` until the install's campaign is known. The regions come first
 * because they create the waiting records, which the country and placement steps then reach
 * through forEachCandidate. Default unit ids go to the network adapters or the preferences instead
 * of a record. Steps that take something in set `applied_`, which tells the caller that there is a
 * record to store and apply.
 */
#include "sdk/remote/AdConfigParser.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/config/CampaignRule.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/remote/HandOvers.h"
#include "sdk/remote/RemoteText.h"

namespace brixo {
namespace {

using Cf = ObjectAdsCf;

AdsHelper& ads() { return AdsHelper::Instance(); }

bool isAttributed() { return AppsFlyerHelperScript::Exists() && AppsFlyerHelperScript::Instance().isGetData(); }

/// A key serves every country whose code it contains.
bool servesCountry(std::string_view key) {
  // With the country code "DE" the key "DE,FR" fits. An empty code has to be refused, as every
  // text contains the empty one.
  const std::string country = deviceIdentity().countryCode();
  return !country.empty() && text::contains(key, country);
}

// Tries the parts of the key in order and returns the first that fits. A rule with a third word
// also needs the attribution source to match, so it cannot fit while there is no attribution
// helper.
std::optional<std::string> matchingCampaignRule(std::string_view key) {
  const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Find();
  for (const std::string& part : text::splitNonEmpty(key, ",")) {
    const CampaignRule rule(part);
    if (!rule.fitsPrefixOf(installOrigin().mediaCampain.value)) continue;
    if (!rule.thirdWord || (attribution && attribution->checkSameSource(*rule.thirdWord))) return part;
  }
  return std::nullopt;
}

/// What does not depend on the campaign must reach the waiting records too, or taking one later would undo it.
void forEachCandidate(auto&& change) {
  for (const auto& [key, record] : ads().dicRegionWait4Campain) {
    // The map can hold the current record as well, since parseRegions files what choose returns.
    // The callers change that record themselves, so it is skipped here and not changed twice.
    if (record != ads().currConfig) change(*record);
  }
}

struct Network {
  std::string_view name;
  Ref<AdsBase> AdsHelper::*adapter;
  std::string_view openAdKey, imageKey;
};

constexpr Network networks[] = {
    {"admob", &AdsHelper::adsAdmobMy, "mem_df0_open_id", "mem_df_full_img_id"},
    {"applovin", &AdsHelper::adsApplovinMax, "mem_df6_open_id"},
    {"iron", &AdsHelper::adsIron, "mem_df3_open_id"},
};

void setDefaultId(const Network& network, std::string_view name, const JsonValue& id) {
  const auto handOver = [&](auto setter) {
    // Read before the adapter is looked up, so a bad id throws even when the network has no
    // adapter.
    const std::string& unit = id.asText();
    if (const Ref<AdsBase> adapter = ads().*network.adapter) std::invoke(setter, *adapter, unit);
  };
  // The names are matched by what they contain, so the order of the tests counts: "cf_full_img"
  // also contains "cf_full" and has to be tested before it.
  if (text::contains(name, "cf_banner")) {
    handOver(&AdsBase::setBannerId);
  } else if (text::contains(name, "cf_open")) {
    prefs().setText(network.openAdKey, id.asText());
  } else if (text::contains(name, "cf_full_img") && !network.imageKey.empty()) {
    prefs().setText(network.imageKey, id.asText());
  } else if (text::contains(name, "cf_full")) {
    handOver(&AdsBase::setFullId);
  } else if (text::contains(name, "cf_gift")) {
    handOver(&AdsBase::setGiftId);
  }
}

// Matched by the whole name, unlike the default ids, so "cf_native" and "cf_nativefull" do not get
// in each other's way.
constexpr std::pair<std::string_view, std::string Cf::*> placementGroups[] = {
    {"cf_openad", &Cf::adCfPlacementOpen},
    {"cf_banner", &Cf::adCfPlacementBanner},
    {"cf_native_bn", &Cf::adCfPlacementBnNt},
    {"cf_native_cl", &Cf::adCfPlacementNattiveCl},
    {"cf_banner_collapse", &Cf::adCfPlacementCollapse},
    {"cf_banner_rect", &Cf::adCfPlacementRect},
    {"cf_rect_native", &Cf::adCfPlacementRectNt},
    {"cf_native", &Cf::adCfPlacementNative},
    {"cf_nativefull", &Cf::adCfPlacementNtFull},
    {"cf_nativeicfull", &Cf::adCfPlacementNtIcFull},
    {"cf_nativepgfull", &Cf::adCfPlacementNtPgFull},
    {"cf_full", &Cf::adCfPlacementFull},
    {"cf_fullRwInter", &Cf::adCfPlacementFullRwInter},
    {"cf_fullRwRw", &Cf::adCfPlacementFullRwRw},
    {"cf_gift", &Cf::adCfPlacementGift},
    {"cf_nativegift", &Cf::adCfPlacementNtGift},
};

void applyPlacementGroup(std::string_view group, const JsonValue& entries) {
  std::vector<std::string> lines;
  std::string lastList;
  for (const auto& [names, entry] : entries.members()) {
    const auto index = entry.find("idx_high_priority");
    lastList = entry["list"].asText();
    // One entry becomes "names,index,list", with -1 when no index is given. An entry "home" with
    // index 2 and list "x", followed by "shop" with only the list "z", gives "home,2,x#shop,-1,z".
    lines.push_back(fmt::format("{},{},{}", names, index ? remoteInt(*index) : -1, lastList));
  }
  const std::string line = text::join(lines, "#");
  // This group and "cf_immersive" have no row in `placementGroups`. They are stored and handed
  // over here, and the loop below finds nothing for them.
  if (group == "cf_full_img") {
    prefs().setText("mem_ad_placement_low", line);
    HandOvers::initIdLow(line);
  } else if (group == "cf_immersive") {
    prefs().setText("mem_list_immirsive", lastList);
    HandOvers::initListIds(lastList);
  }
  for (const auto& target : placementGroups) {
    if (target.first != group) continue;
    *ads().currConfig.*target.second = line;
    forEachCandidate([&](Cf& record) { record.*target.second = line; });
  }
}

} // namespace

void AdConfigParser::parse() {
  parseRegions();
  parseByCountry("ads_region2_android", "corvelkit: fir parserfull2 country=", applyChainedEntry);
  parseDefaultIds();
  parsePlacements();
  parseByCountry("mytarget_ad_placement",
                 "corvelkit: fir parserConfig mytarget ecpm floor country=", applyMyTargetFloors);
  parseByCountry("yandex_ad_placement", "corvelkit: fir parserConfig yandex ecpm floor country=", applyYandexFloors);
}

// Finds the record that an entry is written to, and how much the entry may change. The default and
// the country's entries go to the current record, and a fitting campaign rule also selects it and
// sets `isByCampaign`. An entry that fits nothing yields a record only while the attribution is
// still open; after that `record` stays null and parseRegions skips the entry.
AdConfigParser::Choice AdConfigParser::choose(const std::string& key) {
  const auto& own = ads().currConfig;
  Choice choice;
  if (key == "default") {
    choice = {own, EntryScope::Default};
    logLine("corvelkit: fir parserConfig ads curr cf country1={}", key);
  } else if (servesCountry(key)) {
    choice = {own, EntryScope::Own};
    own->countrycode = deviceIdentity().countryCode();
    logLine("corvelkit: fir parserConfig ads curr cf country2={} GameHelper_countryCode={}", key, own->countrycode);
  }
  if (const auto rule = matchingCampaignRule(key)) {
    // The maximum keeps a scope that was already found from being lowered when the campaign fits
    // too.
    choice = {own, std::max(choice.scope, EntryScope::Own), true};
    own->mediaCampain = installOrigin().mediaCampain.value;
    logLine("corvelkit: fir parserConfig ads curr cf country3={} campar={}", key, *rule);
  }
  if (!choice.record && !isAttributed()) {
    choice.record = std::make_shared<Cf>("default", "default");
    // The candidate starts as a copy of the current record, so members that its entry does not
    // name keep the values the current record has at this point.
    choice.record->coppyFromOther(*own);
    logLine("corvelkit: fir parserConfig ads curr cf country4={} obads=null", key);
  }
  return choice;
}

void AdConfigParser::parseRegions() {
  for (const auto& [key, entry] : remoteMembers("ads_region_android")) {
    const auto [record, scope, isByCampaign] = choose(key);
    if (!record) continue;
    const bool isOwn = scope != EntryScope::Candidate;
    // Set before the entry is applied, so that hasApplied is also true when a bad value throws
    // after part of the record was changed.
    applied_ |= isOwn;
    logLine(
        "corvelkit: fir parserConfig ads willrcvCf={0} country={1} sdk_campain={2} campar={3} obads.countrycode={4}",
        text::boolean(isOwn), key, record->mediaCampain, record->mediaCampain, record->countrycode);
    applyRegionEntry(entry, *record, scope);

    auto& waiting = ads().dicRegionWait4Campain;
    // Once the attribution is known, the first entry chosen by campaign ends the walk, so no later
    // country or default entry can write over it. Entries before it have already written to the
    // same record, and their values remain wherever the campaign's entry names none.
    if (isAttributed() && isByCampaign) return;
    // The default entry is filed only if another key is waiting already: "default" before "FR"
    // leaves just "FR" in the map, while "FR" before "default" leaves both.
    if (!isAttributed() && (key != "default" || !waiting.empty())) waiting.set(key, record);
  }
}

// Applies the default entry and those of the country in the order they come, so a later one writes
// over members that an earlier one set.
void AdConfigParser::parseByCountry(std::string_view remoteKey, std::string_view logPrefix,
                                    void (*apply)(const JsonValue&, Cf&, EntryScope)) {
  for (const auto& member : remoteMembers(remoteKey)) {
    const std::string& key = member.first;
    if (key != "default" && !servesCountry(key)) continue;
    if (key != "default") ads().currConfig->countrycode = deviceIdentity().countryCode();
    logLine("{}{}", logPrefix, key);
    apply(member.second, *ads().currConfig, EntryScope::Own);
    // The candidates get the same entry with the lower scope, so that they receive its record
    // values without repeating the stored preferences and hand-overs that ask for `Own`.
    forEachCandidate([&](Cf& record) { apply(member.second, record, EntryScope::Candidate); });
    applied_ = true;
  }
}

void AdConfigParser::parseDefaultIds() {
  for (const auto& [name, ids] : remoteMembers("admob_defaultid_android")) {
    const auto* network = std::ranges::find(networks, name, &Network::name);
    // A network that the table does not list is passed over without an error.
    if (network == std::end(networks)) continue;
    for (const auto& [member, id] : ids.members()) setDefaultId(*network, member, id);
    applied_ = true;
  }
}

void AdConfigParser::parsePlacements() {
  for (const auto& [group, entries] : remoteMembers("cf_ids_placement")) {
    applyPlacementGroup(group, entries);
    applied_ = true;
  }
}

} // namespace brixo
