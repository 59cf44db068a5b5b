/*
 * Holds myTarget's event set as a static, so the traits can refer to it whether or not a bridge
 * exists.
 */
#pragma once

#include "sdk/networks/mytarget_yandex/TwinRelay.h"

namespace brixo {
namespace corvel::sdk {

class AdsMyTargetBridge : public TwinRelay<AdsMyTargetBridge> {
public:
  static constexpr const char* objectName = "AdsMyTargetBridge";
  // Banner clicks that come as messages are delivered in this mode.
  static inline TwinEvents events{Delivery::Posted};

  AdsMyTargetIF* adsMyTargetIF() const { return platform_.get(); }

private:
  void connect() override;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMyTargetBridge;

} // namespace brixo
