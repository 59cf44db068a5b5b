#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/JsonValue.h"
#include "sandbox/StandIn.h"
#include "sandbox/ads/AdSpot.h"

namespace brixo {

/// How an ad's show goes: Shown, Paid, any number of Clicked, perhaps Rewarded, and Closed; or else Failed alone.
enum class AdMoment { Shown, Paid, Clicked, Rewarded, Closed, Failed };

struct AdShowOptions {
  bool isRewarded = false;
  /// Seconds before it appears, and from then until it can be closed.
  float delay = 0, closeAfter = 0;
  bool closesOnClick = false;
  /// Called the moment that it has left the screen or failed, whatever the listener is told and when.
  std::function<void()> onGone = [] {};
  AdLayout layout = AdLayout::Plain;
};

/// What the stand-ins of all ad networks share: whether and when an ad loads, and its show on the screen, by the
/// settings under "ads". Every answer comes on the main thread, in a later frame.
class AdStage : public StandIn {
public:
  using Listener = std::function<void(AdMoment)>;

  explicit AdStage(Sandbox& sandbox) : sandbox_(sandbox) {}

  /// A silent network never answers.
  void load(const AdSpot& spot, std::function<void(bool isFilled)> onResult);
  /// The ad goes on top of any that is on the screen, and a native one beneath it.
  void show(const AdSpot& spot, const AdShowOptions& options, Listener listener);

  /// The first of "ads.units.UNIT.KEY", "ads.NETWORK.FORMAT.KEY", "ads.NETWORK.KEY", "ads.FORMAT.KEY" and "ads.KEY".
  JsonValue setting(const AdSpot& spot, std::string_view key) const;
  /// A setting that is true, false or a probability.
  bool happens(const AdSpot& spot, std::string_view key);
  /// US dollars for one impression.
  double revenue(const AdSpot& spot) const { return setting(spot, "revenue").asDouble(); }
  /// The name of the network that is said to have served the ad.
  std::string source(const AdSpot& spot) const { return setting(spot, "source").asText(); }

private:
  class Show;

  double lateness(const AdSpot& spot);

  Sandbox& sandbox_;
  size_t shows_ = 0;
};

} // namespace brixo
