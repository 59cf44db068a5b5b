/*
 * Plays the loading and showing of ads by settings and chance. load() answers after a delay or not
 * at all; show() waits and then begins a Show, which opens the view and turns its events into
 * moments for the listener. The stage keeps no list of shows: the view's callbacks and the delayed
 * calls hold each one by shared pointer until they are done. They also reach back to the stage,
 * which must outlive them.
 */
#include "sandbox/ads/AdStage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ads/SandboxAd.h"

namespace brixo {

/// One ad from its show call to its end. However late its moments are told, they keep their order.
class AdStage::Show : public std::enable_shared_from_this<Show> {
public:
  Show(AdStage& stage, AdSpot spot, Listener listener)
      : stage_(stage), spot_(std::move(spot)), listener_(std::move(listener)) {}

  void begin(const AdShowOptions& options) {
    if (stage_.happens(spot_, "showFails")) {
      // The screen is reported free at once, while the listener may hear of the failure later.
      options.onGone();
      return tell(AdMoment::Failed);
    }
    openView(options);
    if (isOrder("paidFirst")) tell(AdMoment::Paid);
    tell(AdMoment::Shown);
    if (!isOrder("paidFirst")) tell(AdMoment::Paid);
  }

private:
  void openView(const AdShowOptions& options) {
    SandboxAd& view = create<SandboxAd>("Sandbox/Ad");
    view.node().keepAcrossScenes();
    view.onClicked = [self = shared_from_this()] { self->tell(AdMoment::Clicked); };
    view.onRewarded = [self = shared_from_this()] { self->onRewarded(); };
    view.onClosed = [self = shared_from_this(), onGone = options.onGone] {
      // Runs before Closed is even queued, so the caller can free its state without waiting for a
      // late moment.
      onGone();
      self->onClosed();
    };
    const float rewardAfter = options.isRewarded ? stage_.setting(spot_, "rewardSeconds").asFloat() : 0;
    const float leaveAfter = stage_.setting(spot_, "leavesAfter").asFloat();
    view.open(spot_, {rewardAfter, options.closeAfter, options.closesOnClick, leaveAfter, options.layout},
              stage_.shows_++);
  }

  void onRewarded() {
    // With these two orders the reward is only noted here and told when the ad closes. If the ad
    // closes before the reward is earned, nothing is owed.
    owesReward_ = isOrder("rewardAtClose") || isOrder("rewardAfterClose");
    if (!owesReward_) tell(AdMoment::Rewarded);
  }

  void onClosed() {
    // "rewardAtClose" gives Rewarded, Closed, and "rewardAfterClose" gives Closed, Rewarded. With
    // "noClose" the listener never hears Closed, though onGone has run.
    if (owesReward_ && !isOrder("rewardAfterClose")) tell(AdMoment::Rewarded);
    if (!isOrder("noClose")) tell(AdMoment::Closed);
    if (owesReward_ && isOrder("rewardAfterClose")) tell(AdMoment::Rewarded);
  }

  bool isOrder(std::string_view name) const { return stage_.setting(spot_, "order").asText() == name; }

  void tell(AdMoment moment) {
    // Whether a moment is told twice is decided anew for each one.
    for (int times = stage_.happens(spot_, "doubles") ? 2 : 1; times > 0; --times) {
      untold_.push_back(moment);
      // The call takes the oldest untold moment, not its own. If Shown is 2 seconds late and Paid
      // 0.5, Shown is told after 0.5 seconds and Paid after 2. There is one call for each queued
      // moment, so the queue is never empty when one runs.
      stage_.sandbox_.later(stage_.lateness(spot_), [self = shared_from_this()] { self->tellOldest(); });
    }
  }

  void tellOldest() {
    const AdMoment moment = untold_.front();
    untold_.erase(untold_.begin());
    listener_(moment);
  }

  AdStage& stage_;
  AdSpot spot_;
  Listener listener_;
  std::vector<AdMoment> untold_;
  bool owesReward_ = false;
};

void AdStage::load(const AdSpot& spot, std::function<void(bool)> onResult) {
  if (happens(spot, "silent")) return;
  sandbox_.later(setting(spot, "delay").asDouble() + lateness(spot), [=, this] {
    // Judged when the answer is due, so going offline during the delay counts. Chance is asked
    // last, and only if the other conditions hold.
    onResult(sandbox_.isOnline() && !sandbox_.settings().lists("ads.emptyUnits", spot.unit) && happens(spot, "fills"));
  });
}

void AdStage::show(const AdSpot& spot, const AdShowOptions& options, Listener listener) {
  sandbox_.later(options.delay,
                 [options, show = std::make_shared<Show>(*this, spot, std::move(listener))] { show->begin(options); });
}

JsonValue AdStage::setting(const AdSpot& spot, std::string_view key) const {
  for (const std::string& group : {"units." + spot.unit, spot.network + "." + spot.format, spot.network, spot.format}) {
    // Only the presence of the key is tested, so a false in a narrower group still wins over a
    // true in a wider one.
    if (const auto value = sandbox_.settings().find(fmt::format("ads.{}.{}", group, key))) return *value;
  }
  return sandbox_.settings()[fmt::format("ads.{}", key)];
}

bool AdStage::happens(const AdSpot& spot, std::string_view key) {
  const JsonValue value = setting(spot, key);
  // A plain true or false uses no random number. Otherwise 0.3 means three times in ten.
  return value.isBool() ? value.asBool() : sandbox_.random().chance(value.asDouble());
}

double AdStage::lateness(const AdSpot& spot) {
  const float most = setting(spot, "lateBy").asFloat();
  // Anywhere from 0 to "lateBy" seconds, drawn anew for each call.
  return most > 0 ? sandbox_.random().range(0.f, most) : 0;
}

} // namespace brixo
