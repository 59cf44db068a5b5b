/*
 * Stands between an adapter and the proxy of one twin plugin: each `TwinIF` call is passed
 * unchanged to `platform_`, and messages sent to the node go to the relay's events through
 * `onMessage`. `PluginRelay` lets only the first instance connect, and forwarding needs
 * `platform_` to be set, so calls belong to the shared instance after it has connected.
 */
#pragma once

#include <memory>

#include "sdk/networks/mytarget_yandex/TwinEvents.h"
#include "sdk/networks/mytarget_yandex/TwinIF.h"
#include "sdk/networks/relay/PluginRelay.h"

namespace brixo {

/// The relay of one of the twin plugins. `Relay` has the static `events`, and sets `platform_` when it connects.
template <class Relay>
class TwinRelay : public PluginRelay<Relay>, public TwinIF {
public:
  void Initialize() override { platform_->Initialize(); }
  void addTestDevice(Text deviceId) override { platform_->addTestDevice(deviceId); }
  void setTestMode(bool isTestMode) override { platform_->setTestMode(isTestMode); }
  void setBannerPos(int pos, int width, float dxCenter) override { platform_->setBannerPos(pos, width, dxCenter); }
  void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) override {
    platform_->showBanner(adsId, pos, width, orien, iPad, dxCenter);
  }
  void hideBanner() override { platform_->hideBanner(); }
  void clearCurrFull() override { platform_->clearCurrFull(); }
  void loadFull(Text adsId) override { platform_->loadFull(adsId); }
  bool showFull() override { return platform_->showFull(); }
  void clearCurrGift() override { platform_->clearCurrGift(); }
  void loadGift(Text adsId) override { platform_->loadGift(adsId); }
  bool showGift() override { return platform_->showGift(); }

protected:
  /// Only the shared instance has one.
  std::unique_ptr<TwinIF> platform_;

private:
  // A message without text reaches the events as an empty text, so the two cannot be told apart
  // there.
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override {
    return Relay::events.onMessage(method, text.value_or(""));
  }
};

} // namespace brixo
