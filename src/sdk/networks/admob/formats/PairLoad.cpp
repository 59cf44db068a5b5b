/*
 * Loads the two ads of a page from two lists of units, called positions 1 and 2. The plugin names
 * a position by a mark in the placement name, which positionNamed takes off. With loadsAll, each
 * list has its own count of pending answers and settle decides the outcome; otherwise both lists
 * are walked side by side and finishPosition answers after the second one ends.
 */
#include "sdk/networks/admob/formats/PairLoad.h"

#include <algorithm>

#include "base/Text.h"

namespace brixo {
namespace {

using enum AD_State;

constexpr int positions[] = {1, 2};

// Returns a reference, because callers change the count through it.
int16_t& pendingAt(AdPlacementBase& record, int adPos) {
  return adPos == 1 ? record.count4LoadAll : record.count4LoadAll2;
}

ptrdiff_t loadedIn(const AdECPMs& units) { return std::ranges::count_if(units.list, &AdECPMItem::isLoaded); }

} // namespace

void PairLoad::load(const AdRecord& record, Text pl, AdCallBack cb) {
  if (failsAtOnce(record, cb)) return;
  const bool isBusy =
      loadsAll() ? record->isHighAdLoaded() && loadedState(*record) > 0 : record->isloaded || record->isLoading;
  if (isBusy) return;
  begin(*record, pl, std::move(cb));
  takeRestartFlag();
  if (!record->adECPM2) record->adECPM2.emplace();
  if (loadsAll()) return loadAll(record);
  record->isLoading = true;
  // Here `countLoad` is the number of positions still walking, not of retries. It is set before
  // the loop because tryLoad can finish a position immediately.
  record->countLoad = std::ssize(positions);
  record->adECPM.idxCurrEcpm = record->adECPM2->idxCurrEcpm = 0;
  for (const int adPos : positions) tryLoad(record, adPos);
}

void PairLoad::loadAll(const AdRecord& record) {
  for (const int adPos : positions) {
    int16_t& pending = pendingAt(*record, adPos);
    if (pending > 0) continue;
    pending = 0;
    if (AdECPMs* units = record->unitsAt(adPos)) units->idxCurrEcpm = 0;
    requestIdleUnits(record, adPos, pending);
  }
  // If neither list had a unit to request, both counts are 0 and this gives up, as no plugin
  // answer would come to do so.
  settle(*record, false);
}

void PairLoad::tryLoad(const AdRecord& record, int adPos) {
  if (loadsAll()) return loadAll(record);
  AdECPMs* units = record->unitsAt(adPos);
  const AdUnit unit = units ? unitToTry(*units) : nullptr;
  // A unit kept from an earlier load fills its position without a new request.
  if (!unit || unit->isLoaded) return finishPosition(*record);
  if (unit->isLoading) return;
  if (!isRequestable(*unit)) return walkOn(record, adPos);
  unit->isLoading = true;
  request(record, unit->adsId, adPos);
}

int PairLoad::loadedState(const AdPlacementBase& record) const {
  // Two loaded units make the page ready; one alone gives 0. High-floor ads are not told apart, so
  // there is no state 2.
  return loadedIn(record.adECPM) + (record.adECPM2 ? loadedIn(*record.adECPM2) : 0) >= 2 ? 1 : 0;
}

void PairLoad::onLoaded(Report report) {
  const auto [record, adPos] = positionNamed(report.placement);
  reporter_.loaded(record.get(), report);
  if (!record) return;
  takeRestartFlag();
  record->setStatusLoad(adPos, report.adsId, true);
  if (!loadsAll()) return finishPosition(*record);
  --pendingAt(*record, adPos);
  settle(*record, loadedState(*record) > 0);
}

void PairLoad::onLoadFailed(Report report) {
  const auto [record, adPos] = positionNamed(report.placement);
  reporter_.loadFailed(record.get(), report);
  if (!record) return;
  record->setStatusLoad(adPos, report.adsId, false);
  if (!loadsAll()) return walkOn(record, adPos);
  --pendingAt(*record, adPos);
  settle(*record, false);
}

void PairLoad::walkOn(const AdRecord& record, int adPos) {
  AdECPMs* units = record->unitsAt(adPos);
  if (!units || !advance(*units)) return finishPosition(*record);
  postStep(record, retryDelay, [=, this] { tryLoad(record, adPos); });
}

void PairLoad::finishPosition(AdPlacementBase& record) {
  // The first position to end lowers the count from 2 to 1 and returns; the second brings it to 0
  // and answers for both.
  if (--record.countLoad > 0) return;
  record.isLoading = false;
  if (loadedState(record) > 0) record.isloaded = true;
  answerOnce(record.cbLoad, record.isloaded ? AD_LOAD_OK : AD_LOAD_FAIL);
}

void PairLoad::settle(AdPlacementBase& record, bool isComplete) {
  if (isComplete) return answerOnce(record.cbLoad, AD_LOAD_OK);
  // One list that has run out is not a failure while the other still waits for answers.
  if (record.count4LoadAll <= 0 && record.count4LoadAll2 <= 0) giveUp(record);
}

PairLoad::Position PairLoad::positionNamed(std::string_view marked) const {
  // "gift@1" gives the record "gift" and position 1. A name without "@1" is taken as position 2.
  const bool isFirst = text::contains(marked, "@1");
  return {recordNamed(text::replaceAll(marked, isFirst ? "@1" : "@2", "")), isFirst ? 1 : 2};
}

// Takes pairs of unit id and position: "a,1;b,2" frees unit a in list 1 and unit b in list 2. A
// pair without a readable position is skipped.
void PairLoad::freeShownUnits(AdPlacementBase& record, std::string_view page) {
  for (const std::string& pair : text::splitNonEmpty(page, ";")) {
    const auto fields = text::splitNonEmpty(pair, ",");
    const std::optional<int> adPos = fields.size() >= 2 ? text::toInt(fields[1]) : std::nullopt;
    if (adPos) record.setStatusLoad(*adPos, fields[0], false);
  }
}

} // namespace brixo
