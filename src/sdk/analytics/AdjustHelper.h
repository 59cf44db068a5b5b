/*
 * Keeps the settings and the event interface of an attribution service without sending anything.
 * The component claims its place as the shared instance when it is created, and callers report
 * through the static LogEvent, which discards its arguments.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Attribution.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

enum class AdjustEventName {
  AdsFull,
  AdsGift,
  AdsTotal,
  Inapp,
  LevelFail,
  LevelPass,
  ResGet,
  ResSpend,
  Retention,
  LevelPlay
};

struct MyAdjustEvent {
  static constexpr auto fields() { return Fields{FIELD(name), FIELD(TokenAndroid), FIELD(TokenIOS)}; }

  std::string name, TokenAndroid, TokenIOS;

  const std::string& getEventToken() const { return TokenAndroid; }
};

/// The front of a second attribution service, which this product does not ship: its events go nowhere.
class AdjustHelper : public Component, public SharedInstance<AdjustHelper> {
public:
  static constexpr auto fields() {
    return Fields{FIELD(eventBuffering),  FIELD(sendInBackground), FIELD(launchDeferredDeeplink),
                  FIELD(appTokenAndroid), FIELD(appTokeniOS),      FIELD(listEvent)};
  }

  // Static and empty, so a call needs no instance and has no effect, whatever the settings say.
  static void LogEvent(AdjustEventName /*nameEvent*/, const AttributionParams& /*dicparam*/ = {}) {}

  bool eventBuffering = false, sendInBackground = false, launchDeferredDeeplink = true;
  std::string appTokenAndroid, appTokeniOS;
  // These entries give only the event's name; both tokens start out empty.
  std::vector<MyAdjustEvent> listEvent{{"AdsFull"}, {"AdsGift"}, {"AdsTotal"}};
  bool isInit = false;

private:
  void onCreate() override { claimInstance(); }
};

} // namespace brixo
