#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brixo {

/// The ad sources of a waterfall: a rotation, and the fallbacks behind it. As a text: "cir:6,0#re:10,20".
struct StepShow {
  /// A list whose group is missing from the text stays as it is.
  void parSerStep(std::string_view step);
  std::string toDataString() const;
  void coppyFromOther(const StepShow& other) { *this = other; }
  void clearStep() { *this = {}; }
  bool isEmpty() const { return stepShowCircle.empty() && stepShowRe.empty(); }
  bool operator==(const StepShow&) const = default;

  std::vector<int> stepShowCircle, stepShowRe;
};

/// The numbers of "6,x,,9", without what is no number.
std::vector<int> parseIdList(std::string_view ids);
/// Reads the groups of a step text into two lists.
void parseStepGroups(std::string_view step, std::vector<int>& circle, std::vector<int>& rest);

} // namespace brixo
