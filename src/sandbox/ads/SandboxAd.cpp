/*
 * Runs a full-screen test ad from opening to closing. Opening it fills in the texts and takes the
 * speaker; after that a clock of unscaled frame time decides when the reward is due, when the
 * close button replaces its countdown and when the ad leaves by itself. The callbacks are called
 * unchecked, so the opener has to set them.
 */
#include "sandbox/ads/SandboxAd.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace brixo {

REGISTER_COMPONENT(SandboxAd);

void SandboxAd::open(const AdSpot& spot, const Terms& terms, size_t creative) {
  terms_ = terms;
  audio().setTakenBy(this, true);
  heading->text = spot.heading();
  details->text = spot.details();
  // `nativeLayouts` has no entry for the plain layout, hence the index one lower.
  const auto layout = static_cast<size_t>(terms.layout);
  (terms.layout == AdLayout::Plain ? creatives[creative % creatives.size()] : nativeLayouts[layout - 1])->show();
  if (terms.layout != AdLayout::Plain) slipUnderOthers();
  closeBtn->onClick([this] { close(); });
  clickBtn->onClick([this] {
    onClicked();
    if (terms_.closesOnClick) close();
  });
  showProgress();
}

void SandboxAd::slipUnderOthers() {
  int& order = node().get<Canvas>().order;
  for (Node* other : scene().top().children()) {
    // From order 10, with other ads at 10 and 8, this goes to 9 and then to 7.
    if (other != &node() && other->find<SandboxAd>()) order = std::min(order, other->get<Canvas>().order - 1);
  }
}

void SandboxAd::onUpdate() {
  elapsed_ += unscaledFrameTime();
  showProgress();
  // The mark doubles as the record that the reward was given, so `onRewarded` comes once.
  if (terms_.rewardAfter > 0 && elapsed_ >= terms_.rewardAfter && !rewardMark->isShown()) {
    rewardMark->show();
    onRewarded();
  }
  if (terms_.leaveAfter > 0 && elapsed_ >= terms_.leaveAfter) close();
}

void SandboxAd::showProgress() {
  const float untilReward = terms_.rewardAfter - elapsed_, untilClose = terms_.closeAfter - elapsed_;
  rewardWait->setShown(untilReward > 0);
  if (untilReward > 0) {
    rewardFill->fill = elapsed_ / terms_.rewardAfter;
    rewardText->text = fmt::format("Reward in {}", ceilToInt(untilReward));
  }
  closeBtn->node().setShown(untilClose <= 0);
  closeWait->node().setShown(untilClose > 0);
  closeWait->text = std::to_string(ceilToInt(untilClose));
}

void SandboxAd::onDestroy() {
  // For an ad that is destroyed without `close`, when the audio service may be gone already.
  if (Audio* speaker = findService<Audio>()) speaker->setTakenBy(this, false);
}

void SandboxAd::close() {
  audio().setTakenBy(this, false);
  node().hide();
  node().destroy();
  onClosed();
}

} // namespace brixo
