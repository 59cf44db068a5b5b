/*
 * Holds Yandex's event set as a static, so the traits can refer to it whether or not a bridge
 * exists.
 */
#pragma once

#include "sdk/networks/mytarget_yandex/TwinRelay.h"

namespace brixo {
namespace corvel::sdk {

class AdsMyYandexBridge : public TwinRelay<AdsMyYandexBridge> {
public:
  static constexpr const char* objectName = "AdsMyYandexBridge";
  // Banner clicks that come as messages are delivered in this mode, unlike myTarget's, which are
  // posted.
  static inline TwinEvents events{Delivery::AtOnce};

  AdsMyYandexIF* adsMyYandexIF() const { return platform_.get(); }

private:
  void connect() override;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMyYandexBridge;

} // namespace brixo
