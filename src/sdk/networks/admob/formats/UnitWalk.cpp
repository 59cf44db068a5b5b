/*
 * Walks a list of ad units to get one loaded: a failure moves the cursor on, and a request goes
 * out at once or after a paced wait. Queued steps remember the load number they were made under,
 * so beginning another load cancels them.
 */
#include "sdk/networks/admob/formats/UnitWalk.h"

#include "base/Text.h"

namespace brixo {
namespace {
constexpr int longestDeltaLoad = 30;
}

bool UnitWalk::failsAtOnce(const AdRecord& record, const AdCallBack& cb) {
  if (record && (!record->adECPM.list.empty() || (record->adECPM2 && !record->adECPM2->list.empty()))) return false;
  answer(cb, AD_State::AD_LOAD_FAIL);
  return true;
}

void UnitWalk::begin(AdPlacementBase& record, Text pl, AdCallBack cb) {
  ++record.loadNumber;
  record.cbLoad = std::move(cb);
  record.setSetPlacementLoad(pl);
}

void UnitWalk::giveUp(AdPlacementBase& record) {
  record.isLoading = false;
  answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
}

AdUnit UnitWalk::unitToTry(AdECPMs& units) {
  if (!units.current()) units.idxCurrEcpm = 0;
  return units.current();
}

bool UnitWalk::advance(AdECPMs& units) {
  // With three units, a failure at cursor 1 moves to 2, and one at 2 answers false. The flag is
  // not taken at the last unit, so it stays set for a later walk. The signed size makes an empty
  // list answer false too.
  if (units.idxCurrEcpm >= std::ssize(units.list) - 1) return false;
  units.idxCurrEcpm = takeRestartFlag() ? 0 : units.idxCurrEcpm + 1;
  return true;
}

bool UnitWalk::isRequestable(const AdECPMItem& unit) const {
  return !rules_.testsUnitId || text::contains(unit.adsId, "ca-app-pub");
}

void UnitWalk::request(const AdRecord& record, Text adsId, int adPos) {
  reporter_.loadStarted(*record, adsId);
  const auto sendNow = [=, this] { send({record->placement, adsId, record->unitsAt(adPos)->idxCurrEcpm, adPos}); };
  int& wait = AdmobState::timeDeltaLoad;
  // The first unit never waits. For later ones the delay is cut to 30 at most, and the cut is
  // written back to the shared state through the reference.
  if (!rules_.isPaced || wait <= 0 || record->unitsAt(adPos)->idxCurrEcpm == 0) return sendNow();
  wait = std::min(wait, longestDeltaLoad);
  postStep(record, static_cast<float>(wait), sendNow);
}

void UnitWalk::requestIdleUnits(const AdRecord& record, int adPos, int16_t& pending) {
  const AdECPMs* units = record->unitsAt(adPos);
  for (int index = 0; units && index < std::ssize(units->list); ++index) {
    AdECPMItem& unit = *units->list[index];
    if (unit.isLoaded || unit.isLoading) continue;
    record->isAdHigh = index <= units->idxHighPriority;
    ++pending;
    reporter_.loadStarted(*record, unit.adsId);
    unit.isLoading = true;
    send({record->placement, unit.adsId, index, adPos});
  }
}

void UnitWalk::postStep(const AdRecord& record, float seconds, std::function<void()> step) {
  host_.adapter.post(
      [record, loadNumber = record->loadNumber, step = std::move(step)] {
        if (record->loadNumber == loadNumber) step();
      },
      seconds);
}

void UnitWalk::send(const UnitRequest& request) {
  const auto& [placement, adsId, index, adPos, orient] = request;
  AdmobCalls& plugin = host_.plugin();
  if (plugin.isConnected()) return rules_.request(plugin, {placement, adsId, index, adPos, host_.bnOrien()});
  // A failed request without a connection goes through the queue, so `onLoadFailed` does not run
  // inside the `tryLoad` that caused it. For formats with two lists the name carries the position,
  // as in "name@2".
  const PluginReport failure{rules_.hasTwoLists ? placement + "@" + std::to_string(adPos) : placement, adsId};
  host_.adapter.post([this, failure] { onLoadFailed(failure); });
}

} // namespace brixo
