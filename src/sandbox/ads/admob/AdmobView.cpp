/*
 * Runs one on-screen ad view through loading, showing, refreshing and removal. Loaded ads wait in
 * a map by placement, and `wanted_` links a show to a later load. Both paths meet in `putUp`,
 * which reuses the view or replaces it. `shown_` stays on the old spot until `takeDown` has
 * reported its dismissal.
 */
#include "sandbox/ads/admob/AdmobView.h"

#include "sandbox/Sandbox.h"

namespace brixo {
namespace {
constexpr float expandedHeight = 720;
}

void AdmobView::load(Text placement, Text unit) {
  // A new load replaces the entry and resets `isSeen`, so the next `putUp` counts an impression
  // again.
  request(spotOf(placement, unit), "", [=, this] {
    ads_[placement] = {unit};
    if (wanted_ == placement && kind_ != Kind::Closable) putUp();
  });
}

bool AdmobView::show(Text placement, const SandboxBanner::Look& look, bool closesOnClick) {
  wanted_ = placement;
  look_ = look;
  closesOnClick_ = closesOnClick;
  if (!ads_.contains(placement)) return false;
  const AdSpot spot = spotOf(placement, ads_[placement].unit);
  if (stage_.happens(spot, "refusesShow")) return false;
  const bool fails = kind_ == Kind::Closable && stage_.happens(spot, "showFails");
  fails ? tellShowFailed(spot) : putUp();
  return true;
}

void AdmobView::putUp() {
  Ad& ad = ads_[*wanted_];
  const bool isNew = !std::exchange(ad.isSeen, true);
  // The same seen ad keeps its view. While open its look is left alone, or it would shrink.
  if (!isNew && view_ && shown_.placement == *wanted_) return isOpen_ ? void() : view_->setLook(look_);
  takeDown();
  shown_ = spotOf(*wanted_, ad.unit);
  view_ = &SandboxBanner::create(shown_);
  view_->onClicked = [this] { onClicked(); };
  view_->onClosed = [this] { kind_ == Kind::Collapsible ? collapse() : hide(); };
  view_->node().show();
  view_->setLook(look_);
  if (kind_ == Kind::Closable || (kind_ == Kind::Collapsible && isNew)) expand();
  if (isNew) tellImpression();
  refreshLater();
}

void AdmobView::tellImpression() {
  tell("onImpresstion", shown_);
  tellPaid(shown_);
}

// Each result schedules the next round, filled or not. A changed `viewNumber_` ends the chain, so
// a replaced view's late answer reports nothing.
void AdmobView::refreshLater() {
  if (refreshSeconds_ <= 0) return;
  const auto onResult = [this, viewNumber = viewNumber_](bool isFilled) {
    if (viewNumber != viewNumber_) return;
    if (isFilled) tellImpression();
    refreshLater();
  };
  sandbox_.later(refreshSeconds_, [this, spot = shown_, onResult] { stage_.load(spot, onResult); });
}

void AdmobView::expand() {
  const bool hasCloseButton = kind_ == Kind::Collapsible || look_.isClosable;
  // `look_` itself stays unchanged, which lets `collapse` restore the small size.
  if (hasCloseButton) view_->setLook({look_.edge, {look_.size.x, expandedHeight}, look_.offset, true});
  isOpen_ = true;
  tell("onShowed", shown_);
}

void AdmobView::collapse() {
  isOpen_ = false;
  view_->node().show();
  view_->setLook(look_);
  tell("onDismissed", shown_);
}

void AdmobView::onClicked() {
  tell("onClick", shown_);
  if (closesOnClick_) hide();
}

void AdmobView::hide() {
  wanted_.reset();
  takeDown();
}

void AdmobView::destroy() {
  hide();
  ads_.clear();
}

void AdmobView::takeDown() {
  ++viewNumber_;
  if (view_) std::exchange(view_, {})->remove();
  if (std::exchange(isOpen_, false) && kind_ == Kind::Closable) tell("onDismissed", shown_);
}

} // namespace brixo
