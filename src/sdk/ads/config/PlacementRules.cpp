/*
 * Gathers the show rules for named ad placements from a stored text or a built-in file and hands
 * them out by name. One JSON entry can set a rule for several placements, and later texts add to
 * the rules already held.
 */
#include "sdk/ads/config/PlacementRules.h"

#include "base/Text.h"
#include "engine/content/ContentFiles.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/JsonDecoder.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

constexpr std::string_view builtInRules = "cfadsplacement.json";

// Ties each JSON name to the member it fills, so a new integer setting needs only one more row
// here.
constexpr std::pair<std::string_view, int AdCfPlacement::*> ruleMembers[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

} // namespace

void PlacementRules::readStored() {
  std::string data = prefs().getText("cf_ads_placement");
  // The file is used only when nothing is stored. A stored text of one to three characters, such
  // as "{}", does not bring it in and is not parsed either.
  if (data.empty() && contentFiles().exists(builtInRules)) data = contentFiles().read(builtInRules);
  if (data.size() > 3) parserConfigAdsPlacement(data);
}

void PlacementRules::parserConfigAdsPlacement(std::string_view data) {
  const auto read = [&] {
    for (const auto& [names, values] : JsonDecoder::DecodeText(data).members()) readMember(names, values);
  };
  logFailureOf(read, "corvelkit: ads helper parserConfigAdsPlacement ex=");
}

void PlacementRules::readMember(std::string_view names, const JsonValue& values) {
  if (!values.isObject()) throw JsonError("a placement's rule must be an object");
  const auto placements = text::splitNonEmpty(names, ",");
  if (placements.empty()) return;
  // Creates the rule if the placement is new. Members that the JSON leaves out keep their values,
  // so a text with only "num" changes maxShow and nothing else here.
  AdCfPlacement& first = listAdCf[placements.front()];
  for (const auto& [name, member] : ruleMembers) {
    if (const auto value = values.find(name)) first.*member = value->asInt();
  }
  // For "cl_default,rect_default" with flag 1 and lv 3, cl_default is updated first, and its whole
  // rule is then passed on for both names.
  for (const std::string& placement : placements) listAdCf.add(placement, first);
}

AdCfPlacement* PlacementRules::getCfAdsPlacement(const std::string& pl, int dfValue) {
  // A negative dfValue makes this a plain lookup that adds nothing; 0 or more supplies a rule with
  // that flag before the lookup.
  if (dfValue >= 0) listAdCf.add(pl, {.flagShow = dfValue});
  return listAdCf.find(pl);
}

void PlacementRules::resetCfAdsPlacement() {
  // Only the show counters restart; the limits and flags stay.
  for (auto& [name, rule] : listAdCf) rule.countshow = 0;
}

} // namespace brixo
