/*
 * Loads one ad from a single list of units, in one of two ways. With loadsAll, the idle units are
 * requested together and `count4LoadAll` holds the number of answers still due. Otherwise one unit
 * is asked at a time, and each failure moves `idxCurrEcpm` on through walkOn until the list is
 * exhausted. The load callback is answered at the first success, or through giveUp.
 */
#include "sdk/networks/admob/formats/ListLoad.h"

namespace brixo {

void ListLoad::load(const AdRecord& record, Text pl, AdCallBack cb) {
  if (failsAtOnce(record, cb)) return;
  // When all units are loaded at once, an ordinary loaded ad does not stop a new load; only a
  // high-floor ad or requests still pending do.
  const bool isBusy =
      loadsAll() ? record->isHighAdLoaded() || record->count4LoadAll > 0 : record->isloaded || record->isLoading;
  if (isBusy) return; // unanswered, which ends the controller's waterfall here
  begin(*record, pl, std::move(cb));
  takeRestartFlag();
  record->countLoad = record->adECPM.idxCurrEcpm = record->count4LoadAll = 0;
  tryLoad(record);
}

void ListLoad::tryLoad(const AdRecord& record, int) {
  AdECPMs& units = record->adECPM;
  const AdUnit unit = unitToTry(units);
  if (!unit) return giveUp(*record);
  if (loadsAll()) return requestIdleUnits(record, 1, record->count4LoadAll);

  // Units up to `idxHighPriority` are high-floor: with 1, units 0 and 1 are, and unit 2 is not.
  record->isAdHigh = units.idxHighPriority >= units.idxCurrEcpm;
  // `countLoad` grows only in onExhausted. With `toTryLoad` at 3, the last unit is requested at
  // counts 0, 1 and 2, and the walk gives up at 3.
  if (rules_.retries && record->countLoad >= host_.adapter.toTryLoad) return giveUp(*record);
  record->isloaded = false;
  record->isLoading = isRequestable(*unit);
  if (record->isLoading) request(record, unit->adsId);
}

int ListLoad::loadedState(const AdPlacementBase& record) const {
  const AdECPMs& units = record.adECPM;
  if (loadsAll()) {
    const std::optional<int> best = units.firstLoaded();
    return !best ? 0 : *best <= units.idxHighPriority ? 2 : 1;
  }
  return !record.isloaded ? 0 : record.isAdHigh && units.idxCurrEcpm <= units.idxHighPriority ? 2 : 1;
}

void ListLoad::onLoaded(Report report) {
  const AdRecord record = recordNamed(report.placement);
  reporter_.loaded(record.get(), report);
  if (!record) return;
  record->countLoad = 0;
  record->isLoading = false;
  record->isloaded = true;
  takeRestartFlag();
  if (loadsAll()) {
    --record->count4LoadAll;
    record->setStatusLoad(report.adsId, true);
  }
  answerOnce(record->cbLoad, AD_State::AD_LOAD_OK);
}

void ListLoad::onLoadFailed(Report report) {
  const AdRecord record = recordNamed(report.placement);
  reporter_.loadFailed(record.get(), report);
  if (!record) return;
  if (!loadsAll()) return walkOn(record);
  record->setStatusLoad(report.adsId, false);
  // Reached when no answer is due any more. The callback may have been answered already by a unit
  // that loaded.
  if (--record->count4LoadAll <= 0) giveUp(*record);
}

void ListLoad::walkOn(const AdRecord& record) {
  // Without retries, a failure that arrives while the record is not loading is ignored.
  if (!rules_.retries && !record->isLoading) return;
  record->isLoading = record->isloaded = false;
  if (!advance(record->adECPM)) return onExhausted(record);
  rules_.isPaced ? postStep(record, retryDelay, [this, record] { tryLoad(record); }) : tryLoad(record);
}

void ListLoad::onExhausted(const AdRecord& record) {
  if (!rules_.retries) return postStep(record, 0, [record] { giveUp(*record); });
  postStep(record, retryDelay, [this, record] {
    ++record->countLoad;
    tryLoad(record);
  });
}

} // namespace brixo
