#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/Analytics.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// The front of the analytics service. Its logging operations work at any time and never fail.
class FIRhelper : public Component, public SharedInstance<FIRhelper> {
public:
  static constexpr auto fields() { return Fields{FIELD(isAdSkip)}; }

  /// To the analytics service and to the engine's analytics: `logEvent("win", {{"level", 3}, {"mode", "io"}})`.
  static void logEvent(const std::string& eventName, const EventParams& dicParams = {});
  /// To the analytics service only.
  static void logAdEvent(const std::string& eventName, const EventParams& dicParams = {});
  /// Sent only while `flagLog4CheckErr` is 101.
  static void logEvent4CheckErr(const std::string& eventName);
  static void setUserProperty(const std::string& name, const std::string& property);

  // The revenue of one impression.
  static void logEventAdsPaidAdmob(const std::string& placement, const std::string& adformat,
                                   const std::string& adSource, const std::string& adunitId, int64_t vaMicros,
                                   int64_t originVaM, const std::string& currencyCode);
  static void logEventAdsPaidMax(const std::string& placement, const std::string& adformat, const std::string& adSource,
                                 const std::string& adunitId, double revenue, const std::string& adUnitIdentifier,
                                 const std::string& countrycode);
  // The short names that the revenue events carry.
  static std::string getAdformatAdmob(int typeAds);
  static std::string getAdsourceAdmob(std::string_view source);
  static std::string getAdsourceMax(std::string_view source);

  /// The percentage of each revenue that is reported.
  static inline int perPostAdVa = 100;
  static inline int flagLog4CheckErr = 0;
  /// Raised on the first frame, when the stored update record is to be looked at.
  static inline Event<> CBCheckUpdate;

  int isAdSkip = 0;
  int idxOther = 0;
  std::string playerName;

private:
  void onCreate() override;
  void onStart() override;
  void onDependencies(DependencyStatus status);
  void InitializeFirebase();
};

} // namespace brixo
