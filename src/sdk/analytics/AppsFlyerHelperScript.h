#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Attribution.h"
#include "sdk/analytics/InstallAttribution.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// One paid impression.
struct AdImpression {
  std::string placement, adSource, adformat, adunitId, countrycode;
  double revenue = 0;
  std::string currency = "USD";
};

/// The front of the attribution service. Its logging operations work at any time and never fail.
class AppsFlyerHelperScript : public Component,
                              public SharedInstance<AppsFlyerHelperScript>,
                              public InstallAttribution {
public:
  static constexpr auto fields() { return Fields{FIELD(isDebug), FIELD(getConversionData), FIELD(isLogCon)}; }

  static void logEvent(const std::string& eventName, const AttributionParams& dicPrams = {});
  /// An ad's load or click. An empty placement or status is left out.
  static void logAdEvent(const std::string& eventName, const std::string& pl, const std::string& adformat,
                         const std::string& adid, const std::string& adPatform, const std::string& status);
  static void logAdRevenue(AFMediationNetwork mediaNet, const AdImpression& ad);
  /// `value` has four decimals.
  static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);
  /// A level that fits one of the rules, such as "1-20:1,25-100:5", gets an event of its own too.
  static void logLevelAchieve(int level, std::string_view rules);

  /// Starts the service, once.
  void checkStartAF();
  void setIapConnectorCB(std::function<void(bool)> cb);

private:
  void onCreate() override { claimInstance(); }
  void onStart() override;
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override;

  bool isDebug = false, getConversionData = true;
  bool isStartAf = false;
  /// The listener for purchase validations, and the text that came while there was none.
  std::function<void(bool)> _callback;
  std::string memIapIonInfo;
  Subscription deepLinkReceived_;
};

} // namespace brixo
