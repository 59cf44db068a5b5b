/*
 * Works out the media source and campaign of the install, keeps them in the shared InstallOrigin
 * and tells listeners. Conversion data arrives as JSON and fills up to five values, while a deep
 * link brings a campaign name whose third word may point to the source. Both paths compare with
 * the stored values before or around storing, so that CBCheckCampain can say whether something is
 * new. In both, the data flag and the stored values are settled before the last events go out.
 */
#include "sdk/analytics/InstallAttribution.h"

#include "base/JsonValue.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/core/InstallOrigin.h"

namespace brixo {
namespace {

using Entries = std::vector<std::pair<std::string, JsonValue>>;

// `value` is a pointer to member, so a row names the field of InstallOrigin that its key fills.
struct ConversionKey {
  std::string_view key;
  AttributionText InstallOrigin::*value;
  /// A value that says "unknown" leaves the old one.
  bool mustBeKnown = false;
};

constexpr ConversionKey conversionKeys[] = {
    {"media_source", &InstallOrigin::mediaSource, true},
    {"campaign", &InstallOrigin::mediaCampain, true},
    {"af_adset", &InstallOrigin::afAdset},
    {"af_ad", &InstallOrigin::afAd},
    {"af_ad_id", &InstallOrigin::afAdId},
};

// Answers from the preferences, with "UnKnown" when nothing has been stored yet.
std::string storedValue(const AttributionText& text) { return prefs().getText(text.key, "UnKnown"); }

// Text that is no JSON object gives no entries, and the caller then goes on with the values it
// already has.
Entries entriesOf(std::string_view conversionData) {
  const auto json = JsonValue::tryParse(conversionData);
  return json && json->isObject() ? json->members() : Entries();
}

// Ignores keys outside the table and values that are not text. What it stores is in lower case. A
// campaign of "Unknown_1" leaves the old campaign, while the same text for af_ad is stored.
void keep(const std::string& key, const JsonValue& value) {
  const auto* row = std::ranges::find(conversionKeys, key, &ConversionKey::key);
  if (row == std::end(conversionKeys) || !value.isText()) return;
  std::string lowered = text::lower(value.asText());
  if (!row->mustBeKnown || !text::contains(lowered, "unknown")) (installOrigin().*row->value).store(std::move(lowered));
}

/// The log server knows each key with a blank at its end.
std::string copyForLog(const Entries& entries) {
  // {"campaign":"x","n":5} becomes {"campaign ":"x","n ":"5"}: numbers are quoted too.
  std::vector<std::string> members;
  for (const auto& [key, value] : entries) members.push_back(jsonQuote(key + " ") + ":" + jsonQuote(value.toText()));
  return "{" + text::join(members, ",") + "}";
}

// Values of up to three characters are not reported: "abc" is no news, "abcd" is if it differs
// from the old one.
bool isNews(const std::string& value, const std::string& old) { return value != old && text::length(value) > 3; }

/// Answers whether either is new.
bool reportChanges(const std::string& oldSource, const std::string& oldCampaign) {
  const std::string& source = installOrigin().mediaSource.value;
  const std::string& campaign = installOrigin().mediaCampain.value;
  if (isNews(source, oldSource)) {
    FIRhelper::logEvent("af_source_" + text::cut(text::replaceAll(source, " ", "_"), 0, 25));
    logLine("corvelkit: AF Rcv new mediaSource={}", source);
  }
  if (isNews(campaign, oldCampaign)) {
    FIRhelper::logEvent("af_cam_" + text::cut(campaign, 0, 25));
    logLine("corvelkit: AF Rcv new meiaCampain={}", campaign);
  }
  return isNews(source, oldSource) || isNews(campaign, oldCampaign);
}

} // namespace

// Compares the end only, so "ironsource_int" and "my_ironsource_int" both fit "ir". An unlisted
// short name answers false.
bool InstallAttribution::checkSameSource(std::string_view sortSource) const {
  const std::string* fullName = dicMediaSource.find(sortSource);
  return fullName && installOrigin().mediaSource.value.ends_with(*fullName);
}

// Pieces that are not exactly two non-empty names are skipped: "a,b;c;d," sets only a.
void InstallAttribution::mapNewMediaSource(std::string_view data) {
  for (const std::string& piece : text::split(data, ";")) {
    const auto names = text::split(piece, ",");
    if (names.size() == 2 && !names[0].empty() && !names[1].empty()) dicMediaSource.set(names[0], names[1]);
  }
}

void InstallAttribution::onConversionDataSuccess(const std::string& conversionData) {
  if (conversionData.empty()) return;
  const InstallOrigin& origin = installOrigin();
  // Both old values are copied before the loop, because keep() stores over them and the comparison
  // in reportChanges would have nothing left to compare with.
  const std::string oldSource = storedValue(origin.mediaSource);
  const std::string oldCampaign = storedValue(origin.mediaCampain);
  const Entries entries = entriesOf(conversionData);
  for (const auto& [key, value] : entries) {
    keep(key, value);
    if (isLogCon > 0) logLine("corvelkit: AF data conversion key={0}, value={1}", key, value.toText());
  }
  if (!checkSameSource("ir")) CBNotFromIronSource.raise();
  // With the starting value of 1, only the first conversion data is copied to the event log.
  if (isLogCon > 0) {
    Myapi::LogEventApi::Instance().LogEvent(Myapi::MyEventLog::AdsMaxConversionData, copyForLog(entries), true);
    --isLogCon;
  }
  const bool isCheck = reportChanges(oldSource, oldCampaign);
  // Set before the events, so a listener that asks isGetData() gets true.
  isGetData_ = true;
  CBCheckCampain.raise(isCheck);
  logLine("corvelkit: AF mediaSource={}, meiaCampain={}", origin.mediaSource.value, origin.mediaCampain.value);
  OnConversionDataDone.raise(true, conversionData);
}

void InstallAttribution::OnDeepLink(const DeepLink& link) {
  const std::string campaign = link.parameters.valueOr("deep_link_value", "");
  if (link.status != DeepLink::Status::Found || text::length(campaign) < 4) return;
  InstallOrigin& origin = installOrigin();
  // Lowered for the lookup only; the campaign itself is stored as it came. "Spring_Sale_APL_1" has
  // "apl" as its third word and gives "applovin_int".
  const auto words = text::split(text::lower(campaign), "_");
  const std::string* source =
      words.size() >= 3 && text::length(words[2]) >= 2 ? dicMediaSource.find(words[2]) : nullptr;

  // Has to be found before the next line stores the new campaign.
  const bool isNew = storedValue(origin.mediaCampain) != campaign;
  origin.mediaCampain.store(campaign);
  // When the third word names no known source, the present source is written back.
  origin.mediaSource.store(source ? *source : origin.mediaSource.value);
  CBCheckCampain.raise(isNew);
  // The limit of 38 includes the eight characters of "af_depl_", which leaves 30 for the campaign.
  if (isNew) FIRhelper::logEvent(text::cut("af_depl_" + campaign, 0, 38));
  isGetData_ = true;
}

// The object must outlive the wait, since its flag is set afterwards.
Routine InstallAttribution::pretendPaidInstall() {
  co_await waitSeconds(0.04f);
  installOrigin().mediaSource.store("applovin_int");
  installOrigin().mediaCampain.store("iap_any_apl_D7_abc_xyzmn");
  isGetData_ = true;
  CBCheckCampain.raise(true);
}

} // namespace brixo
