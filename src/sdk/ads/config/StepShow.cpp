/*
 * Converts a waterfall between its text form and two id lists, with the group and id parsing
 * shared with the parsers of ObjectAdsCf.
 */
#include "sdk/ads/config/StepShow.h"

#include "base/Log.h"
#include "base/Text.h"

namespace brixo {

void StepShow::parSerStep(std::string_view step) {
  if (step.empty()) return;
  logLine("corvelkit: StepShow fromStringData data={}", step);
  parseStepGroups(step, stepShowCircle, stepShowRe);
}

std::string StepShow::toDataString() const {
  std::vector<std::string> groups;
  // An empty list writes no group, so {6,0} without fallbacks gives "cir:6,0". Read into a
  // StepShow that already has fallbacks, that text keeps them.
  if (!stepShowCircle.empty()) groups.push_back(fmt::format("cir:{}", fmt::join(stepShowCircle, ",")));
  if (!stepShowRe.empty()) groups.push_back(fmt::format("re:{}", fmt::join(stepShowRe, ",")));
  return text::join(groups, "#");
}

std::vector<int> parseIdList(std::string_view ids) {
  std::vector<int> list;
  for (const std::string& item : text::split(ids, ",")) {
    if (const auto id = text::toInt(item)) list.push_back(*id);
  }
  return list;
}

void parseStepGroups(std::string_view step, std::vector<int>& circle, std::vector<int>& rest) {
  for (const std::string& group : text::split(step, "#")) {
    // The group's ids replace the whole list. A bare "cir:" therefore empties it, and of two such
    // groups the last one counts.
    if (group.starts_with("cir:")) circle = parseIdList(group.substr(4));
    if (group.starts_with("re:")) rest = parseIdList(group.substr(3));
  }
}

} // namespace brixo
