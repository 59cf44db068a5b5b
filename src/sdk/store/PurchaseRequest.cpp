/*
 * Carries a single purchase request from its opening to its one answer. Each ending goes through
 * `close`, which resets the state and hands the callback out, so a second ending finds none to
 * call.
 */
#include "sdk/store/PurchaseRequest.h"

#include "base/Log.h"
#include "engine/scene/Dispatcher.h"
#include "sdk/core/WaitOverlays.h"
#include "sdk/store/SubResultOb.h"

namespace brixo {

void PurchaseRequest::open(std::string productId, std::string where, PurchaseHandler callback) {
  // Must come before the new `sku` is stored, because the old request's answer copies the old one.
  failLater();
  sku = std::move(productId);
  buyWhere = std::move(where);
  callback_ = std::move(callback);
}

void PurchaseRequest::enter(Phase phase) {
  CurrStatePurchase = phase;
  if (isRunning()) tCurrPurchase = deviceSeconds();
  waitOverlays().showWaitCommon();
}

bool PurchaseRequest::blocksOthers() const {
  constexpr int64_t lostAfterSeconds = 1200;
  if (!isRunning()) return false;
  const int64_t elapsed = deviceSeconds() - tCurrPurchase;
  // A request stops blocking after 20 minutes, and also when the device clock has been set back
  // behind its start.
  return elapsed >= 0 && elapsed < lostAfterSeconds;
}

PurchaseHandler PurchaseRequest::close() {
  if (std::exchange(CurrStatePurchase, Phase::Idle) != Phase::Idle) waitOverlays().hidePopupShowFirstAds();
  awaitedConfirmation.reset();
  awaitedFetch.reset();
  return std::exchange(callback_, {});
}

void PurchaseRequest::finish(const PurchaseCallback& result) {
  // The state is cleared before the callback runs, so the callback can open the next request
  // itself.
  if (const PurchaseHandler callback = close()) runGuarded([&] { callback(result); });
}

void PurchaseRequest::failLater() {
  if (PurchaseHandler callback = close()) dispatcher().post(std::bind_front(callback, PurchaseCallback{0, sku}));
}

} // namespace brixo
