/*
 * Runs a full-screen ad format from load to the end of its show, reading the differences between
 * formats from a FullScreenRow. Loading is left to a UnitWalk, while a show passes through
 * readyRecord and askPlugin, which keeps the caller's callback in the record. Plugin callbacks
 * come back through handle. One ledger per plugin placement name tells whether a callback belongs
 * to the record's latest show or to an earlier one that it overtook, so that the right caller is
 * answered.
 */
#include "sdk/networks/admob/formats/FullScreenFormat.h"

#include "sdk/networks/admob/formats/ListLoad.h"
#include "sdk/networks/admob/formats/PairLoad.h"

namespace brixo {
namespace {

// A page of two ads needs PairLoad, which counts an ad as ready only when two units are loaded;
// for the other formats one is enough.
std::unique_ptr<UnitWalk> walkFor(AdmobHost host, const FormatRow& row) {
  if (row.load.hasTwoLists) return std::make_unique<PairLoad>(host, row);
  return std::make_unique<ListLoad>(host, row);
}

} // namespace

using enum AD_State;
using Reward = FullScreenRow::Reward;

FullScreenFormat::FullScreenFormat(AdmobHost host, const FullScreenRow& row)
    : AdmobFormat(row.format.typeAds),
      host_(host),
      row_(row),
      reporter_(host, row.format.reports),
      walk_(walkFor(host, row.format)) {}

// Looks up without `is4Show`, so no other placement's ad stands in for a load. While the record's
// ad is showing, nothing is loaded and `cb` is not called.
void FullScreenFormat::load(Text pl, AdCallBack cb) {
  const FullRecord record = row_.lookUp(host_.adapter, pl, false);
  if (!record || !record->getShowing()) walk_->load(record, pl, std::move(cb));
}

int FullScreenFormat::loadedState(Text pl) const {
  const FullRecord record = row_.lookUp(host_.adapter, pl, true);
  // The walk may answer 2 for a high-floor ad. A format without `clear` does not tell these apart,
  // so its 2 is cut to 1.
  return record ? std::min(walk_->loadedState(*record), row_.clear ? 2 : 1) : 0;
}

void FullScreenFormat::clear(Text pl) {
  // State 2 is a high-floor ad, which is kept. A missing record gives 0, so the record looked up
  // below needs no null test.
  if (loadedState(pl) != 1) return;
  (host_.plugin().*row_.clear)(pl);
  const FullRecord record = row_.lookUp(host_.adapter, pl, true);
  record->isloaded = record->isAdHigh = false;
  record->adECPM.dropAds();
}

bool FullScreenFormat::show(Text pl, const ShowTerms& terms, AdCallBack cb) {
  if (terms.timeDelay > 0 && !isPage()) return showLater(terms.timeDelay, pl, terms, std::move(cb));
  const FullRecord record = readyRecord(pl, terms.isShow2);
  if (!record) return false;
  const bool isAccepted = askPlugin(*record, pl, terms, std::move(cb));
  // Set from the plugin's answer, so a refused show does not block the next one.
  record->setShowing(isAccepted && row_.marksShowing);
  return isAccepted;
}

bool FullScreenFormat::showLater(float seconds, Text pl, const ShowTerms& terms, AdCallBack cb,
                                 std::function<void()> afterwards) {
  const FullRecord record = readyRecord(pl, terms.isShow2);
  if (!record) return false;
  // Marked before the delay starts, so that readyRecord turns down a second show while this one
  // waits. A refusal by the plugin takes the mark back.
  record->setShowing(row_.marksShowing);
  // Runs after this call has returned, so the name, terms and callback are captured by value,
  // although they came in as references.
  const auto showStep = [=, this] {
    if (!askPlugin(*record, pl, terms, cb)) {
      record->setShowing(false);
      answer(cb, AD_SHOW_FAIL);
    }
    if (afterwards) afterwards();
  };
  host_.adapter.post(showStep, seconds);
  return true;
}

FullRecord FullScreenFormat::readyRecord(Text pl, bool isShow2) {
  // Written even if no ad turns out to be ready, because isChained falls back on it for callbacks
  // without a record.
  if (row_.isLastChained) host_.adapter.*row_.isLastChained = isShow2;
  const FullRecord record = row_.lookUp(host_.adapter, pl, true);
  return record && walk_->loadedState(*record) > 0 && !record->getShowing() ? record : nullptr;
}

/// The record changes hands only when the plugin accepts, since it may still have an ad on the screen.
bool FullScreenFormat::askPlugin(AdPlacementFull& record, Text pl, const ShowTerms& terms, AdCallBack cb) {
  reporter_.showStarted(pl);
  if (!row_.show(host_.plugin(), record.placement, terms)) return false;
  // Must come before the lines below, which overwrite the previous show's callback and reward
  // flag; the ledger gets both here in case that show has not ended yet.
  if (!isPage()) ledgers_[record.placement].noteAccepted(record.adECPM, {record.cbShow, earnedFlag()});
  record.cbShow = std::move(cb);
  record.setSetPlacementShow(pl);
  record.isShow2 = terms.isShow2;
  setEarned(false);
  return true;
}

// Without a record, a Showed callback is dropped, but clicks, revenue, rewards and endings are
// still handled, so these paths take a null record.
void FullScreenFormat::handle(PluginCallback callback, Report report) {
  const auto record =
      std::static_pointer_cast<AdPlacementFull>(row_.format.dictionary.find(host_.adapter, report.placement));
  switch (callback) {
    case PluginCallback::Loaded: return onLoaded(report);
    case PluginCallback::LoadFail: return walk_->onLoadFailed(report);
    case PluginCallback::Showed: return record ? onShown(*record, report) : void();
    case PluginCallback::Click: return reporter_.clicked(record.get(), report, isChained(record.get()));
    case PluginCallback::Paid: return reporter_.paid(record.get(), report, isChained(record.get()));
    case PluginCallback::Reward: return onReward(report);
    case PluginCallback::FailedToShow: return onEnded(record.get(), report, AD_SHOW_FAIL);
    case PluginCallback::Dismissed: return onEnded(record.get(), report, AD_CLOSE);
    case PluginCallback::Impresstion:
    case PluginCallback::FinishShow: return;
  }
}

void FullScreenFormat::onLoaded(Report report) {
  // Noted before the walk answers the load, so that a show started from that answer finds the unit
  // in the ledger.
  ledgers_[report.placement].noteLoaded(unitOf(report));
  walk_->onLoaded(report);
}

void FullScreenFormat::onShown(AdPlacementFull& record, Report report) {
  ledgers_[report.placement].noteShown(unitOf(report));
  if (isPage()) PairLoad::freeShownUnits(record, report.adsId);
  // When a newer show has been accepted meanwhile, `cbShow` already belongs to that one, and the
  // ledger holds the callback for this ad.
  const std::optional<Caller>& earlier = overtaken(report);
  host_.adapter.postAnswer(earlier ? earlier->cb : record.cbShow, AD_SHOW);
}

void FullScreenFormat::onReward(Report report) {
  std::optional<Caller>& earlier = overtaken(report);
  earlier ? void(earlier->isEarned = true) : setEarned(true);
}

void FullScreenFormat::onEnded(AdPlacementFull* record, Report report, AD_State ending) {
  // An ending that the ledger does not accept stops here, with no answer, report or reload.
  if (!ledgers_[report.placement].noteEnded(unitOf(report), ending)) return;
  // Taken out of the ledger, so an overtaken caller is answered once. In that case release is not
  // called, and the record keeps the state of the newer show.
  const std::optional<Caller> earlier = std::exchange(overtaken(report), std::nullopt);
  postEnding(earlier ? *earlier : release(record, ending), ending);
  // The units of a page were already freed in onShown.
  if (record && !isPage()) record->setStatusLoad(report.adsId, false);
  reporter_.showEnded(record, report, ending == AD_CLOSE);
  (host_.adapter.*row_.reload)(report.placement);
}

ShowLedger::Caller FullScreenFormat::release(AdPlacementFull* record, AD_State ending) {
  const bool isEarned = earnedFlag();
  setEarned(false);
  if (!record) return {};
  record->isLoading = record->isloaded = false;
  record->setShowing(false);
  // A close empties `cbShow`, whereas after a failed show it stays in the record. The reward flag
  // was read above, before its reset.
  return {ending == AD_CLOSE ? std::exchange(record->cbShow, nullptr) : record->cbShow, isEarned};
}

void FullScreenFormat::postEnding(const Caller& caller, AD_State ending) {
  // A failed show is never rewarded, even with Reward::Always. The reward answer is posted before
  // the ending, so a caller knows the result when it hears of the close.
  const bool isRewarded = ending == AD_CLOSE && (row_.reward == Reward::Always || caller.isEarned);
  if (row_.reward != Reward::None) host_.adapter.postAnswer(caller.cb, isRewarded ? AD_REWARD_OK : AD_REWARD_FAIL);
  host_.adapter.postAnswer(caller.cb, ending);
}

bool FullScreenFormat::isChained(const AdPlacementFull* record) const {
  return record ? record->isShow2 : row_.isLastChained && host_.adapter.*row_.isLastChained;
}

void FullScreenFormat::setEarned(bool isEarned) {
  // Other formats must not touch the flag, since without an `isEarned` of their own earnedFlag
  // would give them the adapter's shared `isRewardCom`.
  if (row_.reward == Reward::WhenEarned) earnedFlag() = isEarned;
}

} // namespace brixo
