#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/store/StoreEvents.h"

namespace brixo {

/// The one purchase that the game is asking for. However it ends, the wait overlay goes and its callback hears once.
class PurchaseRequest {
public:
  enum class Phase { Idle, WaitingForProducts, Running };

  std::string sku, buyWhere;
  /// The older order of the same product that has to be confirmed before the store sells it again.
  std::optional<std::string> awaitedConfirmation;
  /// The fetch of the purchases that is to explain a DuplicateTransaction.
  std::optional<int> awaitedFetch;

  /// Takes the place of the request before it, which fails.
  void open(std::string productId, std::string where, PurchaseHandler callback);
  void enter(Phase phase);

  Phase phase() const { return CurrStatePurchase; }
  bool isRunning() const { return CurrStatePurchase == Phase::Running; }
  bool isRunningFor(const std::string& productId) const { return isRunning() && sku == productId; }
  /// Running, and not for so long that it counts as lost.
  bool blocksOthers() const;
  bool hasCallback() const { return static_cast<bool>(callback_); }

  void finish(const PurchaseCallback& result);
  void fail() { finish({0, sku}); }
  /// Fails it in the next frame, for one that ends inside the game's own call.
  void failLater();

private:
  PurchaseHandler close();

  Phase CurrStatePurchase = Phase::Idle;
  PurchaseHandler callback_;
  int64_t tCurrPurchase = 0;
};

} // namespace brixo
