/*
 * Gives the arena's offers a shared entrance, ad request and clean-up. The member showing stands
 * for one appearance of the prompt: the entrance and the ad's reward are both tied to it, and
 * onDisable renews it so that neither carries over into the next appearance.
 */
#include "game/arena/screen/OfferUI.h"

#include "engine/ui/Group.h"
#include "game/common/AdOffers.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo::ZAV {

void OfferUI::enter(Ease ease) {
  node().show();
  popup->setPosition({0, 1500});
  // On a long screen its foot would show from there.
  Group& panel = popup->node().get<Group>();
  panel.alpha = 0;
  bgImg->color = palette::clear;
  bgImg->fadeTo(0.5f, 1).then(showing, [this, ease, &panel] {
    panel.alpha = 1;
    popup->slideTo({}, 0.5f).ease(ease);
  });
}

bool OfferUI::offerAd(const std::string& event, std::string placement, std::function<void()> reward) {
  FIRhelper::logEvent(event);
  const auto grant = [this, reward = std::move(reward)] {
    Hide();
    reward();
  };
  // A result of 0 means that the ad began.
  return showRewarded(std::move(placement), arenaAdLevel, showing, grant) == 0;
}

void OfferUI::onDisable() {
  showing.renew();
  tween::stopAll(bgImg);
}

} // namespace brixo::ZAV
