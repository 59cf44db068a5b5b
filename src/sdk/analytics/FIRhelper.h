#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/Analytics.h"
#include "sdk/analytics/AdRevenue.h"
#include "sdk/analytics/PushMessages.h"
#include "sdk/analytics/RemoteFetch.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// The front of the analytics service, with its revenue reports, push messages and remote configuration. Its logging
/// operations work at any time and never fail.
class FIRhelper : public Component,
                  public SharedInstance<FIRhelper>,
                  public AdRevenue,
                  public PushMessages,
                  public RemoteFetch {
public:
  static constexpr auto fields() { return Fields{FIELD(isAdSkip)}; }

  /// To the analytics service and to the engine's analytics: `logEvent("win", {{"level", 3}, {"mode", "io"}})`.
  static void logEvent(const std::string& eventName, const EventParams& dicParams = {});
  /// To the analytics service only.
  static void logAdEvent(const std::string& eventName, const EventParams& dicParams = {});
  /// Sent only while `flagLog4CheckErr` is 101.
  static void logEvent4CheckErr(const std::string& eventName);
  static void setUserProperty(const std::string& name, const std::string& property);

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
