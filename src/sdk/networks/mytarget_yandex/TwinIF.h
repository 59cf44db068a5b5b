#pragma once

#include <string>

namespace brixo {

/// The operations of the myTarget plugin and of its twin, the Yandex plugin.
class TwinIF {
public:
  using Text = const std::string&;

  virtual ~TwinIF() = default;

  virtual void Initialize() = 0;
  virtual void addTestDevice(Text deviceId) = 0;
  virtual void setTestMode(bool isTestMode) = 0;
  virtual void setBannerPos(int pos, int width, float dxCenter) = 0;
  /// Loads the unit and displays it; there is no load without a display.
  virtual void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) = 0;
  virtual void hideBanner() = 0;
  virtual void clearCurrFull() = 0;
  virtual void loadFull(Text adsId) = 0;
  virtual bool showFull() = 0;
  virtual void clearCurrGift() = 0;
  virtual void loadGift(Text adsId) = 0;
  virtual bool showGift() = 0;
};

namespace corvel::sdk {
using AdsMyTargetIF = TwinIF;
using AdsMyYandexIF = TwinIF;
} // namespace corvel::sdk

} // namespace brixo
