#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Vector.h"

namespace brixo {

/// What the SDK says about an ad.
struct MaxAd {
  std::string adUnitId;
  /// The network that served it.
  std::string networkName;
  /// US dollars.
  double revenue = 0;
  /// Of a load or a display that failed.
  std::string errorMessage;
};

/// The MAX mediation SDK. Its events come on the main thread, never inside the call that caused them, and every
/// subscriber gets the events of every unit. A call about an unknown unit is ignored.
class MaxSdk {
public:
  enum Format { Banner, Interstitial, Rewarded };
  enum Happening { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden, RevenuePaid };
  enum class BannerPosition { TopCenter, BottomCenter };
  using Text = const std::string&;

  virtual ~MaxSdk() = default;

  virtual void setExtra(Text key, Text value) = 0;
  virtual void setKey(Text sdkKey) = 0;
  virtual void initialize(const std::vector<std::string>& units) = 0;
  virtual std::string countryCode() = 0;
  virtual bool isTablet() = 0;
  virtual void setUnitExtra(Format format, Text unit, Text key, Text value) = 0;

  // Interstitials and rewarded ads.
  virtual void load(Format format, Text unit) = 0;
  virtual void show(Format format, Text unit) = 0;

  /// A banner loads, retries and refreshes by itself.
  virtual void createBanner(Text unit, BannerPosition position) = 0;
  virtual void setBannerWidth(Text unit, float points) = 0;
  virtual void moveBanner(Text unit, BannerPosition position) = 0;
  virtual void showBanner(Text unit) = 0;
  virtual void hideBanner(Text unit) = 0;
  virtual void destroyBanner(Text unit) = 0;
  /// In the screen's pixels.
  virtual Rect bannerLayout(Text unit) = 0;

  Event<const MaxAd&>& on(Format format, Happening happening) { return events_[format][happening]; }

  Event<> onInitialized;

private:
  std::array<std::array<Event<const MaxAd&>, RevenuePaid + 1>, Rewarded + 1> events_;
};

} // namespace brixo
