#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sandbox/ads/AdSpot.h"

namespace brixo {

/// The test ad that covers the screen, for every network. It runs on real time, and has the speaker while it shows.
class SandboxAd : public Component {
public:
  struct Terms {
    /// Seconds until the reward; 0 for an ad without one.
    float rewardAfter = 0;
    /// Seconds until the close button appears.
    float closeAfter = 0;
    bool closesOnClick = false;
    /// Seconds until it closes by itself; 0 for never.
    float leaveAfter = 0;
    AdLayout layout = AdLayout::Plain;
  };

  static constexpr auto fields() {
    return Fields{FIELD(closeBtn),   FIELD(clickBtn),   FIELD(rewardMark),   FIELD(rewardWait),
                  FIELD(rewardFill), FIELD(rewardText), FIELD(closeWait),    FIELD(heading),
                  FIELD(details),    FIELD(creatives),  FIELD(nativeLayouts)};
  }

  /// `creative` chooses what it advertises; any number does.
  void open(const AdSpot& spot, const Terms& terms, size_t creative);

  std::function<void()> onClicked, onRewarded, onClosed;

private:
  void onUpdate() override;
  void onDestroy() override;
  /// A native ad is drawn inside the app, so a chained one waits behind the ad that it follows.
  void slipUnderOthers();
  void showProgress();
  void close();

  Ref<Button> closeBtn, clickBtn;
  Ref<Node> rewardMark, rewardWait;
  Ref<Image> rewardFill;
  Ref<Label> rewardText, closeWait, heading, details;
  std::vector<Ref<Node>> creatives;
  /// In the order of `AdLayout`, after the plain one.
  std::vector<Ref<Node>> nativeLayouts;

  Terms terms_;
  float elapsed_ = 0;
};

} // namespace brixo
