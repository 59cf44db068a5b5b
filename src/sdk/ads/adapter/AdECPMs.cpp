/*
 * Keeps the ordered ad units of a placement: it parses them from a separated string, merges a new
 * order into an old list, and finds units by id, index or loaded state. The order carries the
 * meaning, as an earlier unit ranks higher, and ids stay unique because parsing skips those
 * already present.
 */
#include "sdk/ads/adapter/AdECPMs.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"

namespace brixo {

void AdECPMItem::coppyFrom(const AdECPMItem& other) {
  adsId = other.adsId;
  isLoaded = other.isLoaded;
  timeShow = other.timeShow;
  time4Count = other.time4Count;
  countTimeShow = other.countTimeShow;
}

bool AdECPMs::hasRoom() const {
  if (list.size() < most) return true;
  // Static, so the message appears once per run for all lists together, not once for each list.
  static bool isTold = false;
  if (!std::exchange(isTold, true)) {
    logLine("corvelkit: ads a list of more than {0} units keeps its first {0}, and leaves the others out", most);
  }
  return false;
}

void AdECPMs::listFromDstring(std::string_view secmps, char csplit) {
  for (const std::string& id : text::split(secmps, {&csplit, 1})) {
    // Tested before the room, so a short or repeated id in a full list neither ends the parsing
    // nor triggers the message.
    if (id.size() <= 3 || isContain(id)) continue;
    if (!hasRoom()) return;
    list.push_back(std::make_shared<AdECPMItem>(id));
  }
}

// With aaaa, bbbb, cccc in the list, naming cccc and dddd gives cccc, dddd, aaaa, bbbb. In a full
// list the unnamed units at the end are the ones left out.
void AdECPMs::rebuild(std::string_view secmps, char csplit) {
  const std::vector<AdUnit> earlier = std::exchange(list, {});
  idxCurrEcpm = 0;
  listFromDstring(secmps, csplit);
  for (const AdUnit& unit : earlier) {
    if (const AdUnit named = find(unit->adsId)) {
      named->coppyFrom(*unit);
    } else if (hasRoom()) {
      list.push_back(unit);
    }
  }
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
  // Copied before the list is cleared, so copying a list onto itself keeps its ids.
  const std::vector<std::string> otherIds = other.ids();
  idxHighPriority = other.idxHighPriority;
  idxCurrEcpm = other.idxCurrEcpm;
  list.clear();
  for (const std::string& id : otherIds) list.push_back(std::make_shared<AdECPMItem>(id));
}

AdUnit AdECPMs::find(std::string_view id) const {
  const auto found = std::ranges::find_if(list, [&](const AdUnit& unit) { return unit->adsId == id; });
  return found == list.end() ? nullptr : *found;
}

AdUnit AdECPMs::current() const {
  // std::ssize is signed, so a negative index is compared correctly.
  return idxCurrEcpm >= 0 && idxCurrEcpm < std::ssize(list) ? list[idxCurrEcpm] : nullptr;
}

std::vector<std::string> AdECPMs::ids() const {
  std::vector<std::string> all;
  all.reserve(list.size());
  for (const AdUnit& unit : list) all.push_back(unit->adsId);
  return all;
}

std::optional<int> AdECPMs::firstLoaded() const {
  const auto found = std::ranges::find_if(list, &AdECPMItem::isLoaded);
  return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

void AdECPMs::dropAds() {
  for (const AdUnit& unit : list) unit->isLoaded = false;
}

} // namespace brixo
