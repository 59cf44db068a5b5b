#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "sandbox/ads/AdStage.h"

namespace brixo {

/// The utility plugin's own app-open ad, and its notices of the app leaving and returning.
class AppOpenAdPlugin : public StandIn {
public:
  explicit AppOpenAdPlugin(Sandbox& sandbox);

private:
  AdSpot spot() const { return {"admob", "openad", adUnitId_}; }
  void load(const std::string& adUnitId);
  bool show();
  void onMoment(AdMoment moment);
  void onPause(bool paused);
  void report(std::string method, std::string text);

  Sandbox& sandbox_;
  AdStage& stage_;
  std::string adUnitId_;
  bool isLoaded_ = false;
  /// The seconds in the background after which a return asks for an ad; none until the game has configured it.
  std::optional<int> timeBg_;
  int64_t leftAt_ = 0;
  Subscription pauses_;
};

} // namespace brixo
