/*
 * Turns configured unit lines into the unit lists of one dictionary's placements, and checks
 * whether such lines hold something the dictionary still lacks. A line goes either to the
 * placement book's parser or, for formats with two lists, to a split by ';' into a first and
 * second list. The check splits the lines itself and changes no units. The twin methods copy one
 * placement's units to another.
 */
#include "sdk/networks/admob/UnitLists.h"

#include <algorithm>
#include <set>

#include "base/Text.h"

namespace brixo {
namespace {

// Ids of three characters or fewer never rebuild a list, even with `isReplaceIds`; they take the
// appending path. The priority index is overwritten in both cases.
void mergeUnits(AdECPMs& units, int idxHighPriority, std::string_view ids, bool isReplaceIds) {
  units.idxHighPriority = idxHighPriority;
  isReplaceIds&& ids.size() > 3 ? units.rebuild(ids, '|') : units.listFromDstring(ids, '|');
}

/// Every piece counts, but for the units beyond those that a list keeps.
bool lacksAny(const AdECPMs* units, std::string_view ids, std::string_view separator) {
  if (!units) return true;
  std::set<std::string> keepable;
  for (const std::string& id : text::split(ids, separator)) {
    // The set counts distinct ids longer than three characters. The first one beyond
    // `AdECPMs::most` ends the search with false, since everything before it was found and the
    // list could not keep this one anyway. Without this exit, an overlong configuration would look
    // new each time.
    if (id.size() > 3 && keepable.insert(id).second && keepable.size() > AdECPMs::most) return false;
    if (!units->isContain(id)) return true;
  }
  return false;
}

} // namespace

void UnitLists::add(std::string_view lines, bool isReplaceIds) {
  for (const std::string& line : text::split(lines, "#")) {
    if (hasTwoLists_) {
      addTwoLists(line, isReplaceIds);
    } else {
      dictionary_.open(book_, [&](auto& dic) { PlacementBook::addAdPlacement(dic, line, isReplaceIds); });
    }
  }
}

void UnitLists::addTwoLists(std::string_view data, bool isReplaceIds) {
  const auto line = UnitLine::parse(data);
  const auto lists = text::splitNonEmpty(line ? line->units : "", ";");
  // A line that fails to parse yields no lists, so this return also guards the use of `line`
  // below.
  if (lists.empty()) return;
  for (const std::string& name : line->names) {
    const AdRecord record = dictionary_.provide(book_, name);
    if (!record->adECPM2) record->adECPM2.emplace();
    record->count4LoadAll2 = 0;
    mergeUnits(record->adECPM, line->idxHighPriority, lists[0], isReplaceIds);
    // A single list serves both: "a|b" gives a and b to each, while "a|b;c" gives a and b to the
    // first and c to the second.
    mergeUnits(*record->adECPM2, line->idxHighPriority, lists[lists.size() > 1 ? 1 : 0], isReplaceIds);
  }
}

bool UnitLists::lacksAnyOf(std::string_view lines) const {
  for (const std::string& line : text::split(lines, "#")) {
    const auto fields = text::split(line, ",");
    if (fields.size() != 3 || fields[2].size() <= 5) continue;
    for (const std::string& name : text::split(fields[0], ";")) {
      const AdRecord record = dictionary_.find(book_, name);
      // An unknown name counts as lacking only from three characters on.
      if (record ? lacksUnits(*record, fields[2]) : name.size() > 2) return true;
    }
  }
  return false;
}

bool UnitLists::lacksUnits(AdPlacementBase& record, std::string_view units) const {
  if (!hasTwoLists_) return lacksAny(&record.adECPM, units, ";");
  const auto lists = text::splitNonEmpty(units, ";");
  return (!lists.empty() && lacksAny(record.unitsAt(1), lists[0], "|")) ||
         (lists.size() > 1 && lacksAny(record.unitsAt(2), lists[1], "|"));
}

size_t UnitLists::makeTwin(const AdPlacementBase& model, const std::string& name) {
  AdECPMs& units = dictionary_.provide(book_, name)->adECPM;
  units.rebuild(text::join(model.adECPM.ids(), ";"), ';');
  units.idxHighPriority = model.adECPM.idxHighPriority;
  units.idxCurrEcpm = model.adECPM.idxCurrEcpm;
  // With 3 units in the model and 5 in the twin after the rebuild, the answer is 2.
  return units.list.size() - model.adECPM.list.size();
}

size_t UnitLists::makeChainedTwin(std::string_view lines) {
  const std::string& twin = PlacementBook::PLFull2Default;
  const AdRecord model = dictionary_.find(book_, PlacementBook::PLFullDefault);
  // The name is searched as plain text anywhere in the lines, and the twin must also have a record
  // to count as configured.
  const bool isConfigured = text::contains(lines, twin) && dictionary_.find(book_, twin);
  return model && !isConfigured ? makeTwin(*model, twin) : 0;
}

} // namespace brixo
