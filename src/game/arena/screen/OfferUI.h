#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brixo::ZAV {

/// The level that the arena's ad requests name.
constexpr int arenaAdLevel = 99;

/// A prompt that interrupts a match to offer a reward for an ad.
class OfferUI : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(bgImg), FIELD(popup)}; }

  void Hide() { node().hide(); }

protected:
  /// Dims the match for a second, and then drops the panel in.
  void enter(Ease ease);
  /// Answers whether the ad began. The reward closes the prompt; one that comes after it has closed is dropped.
  bool offerAd(const std::string& event, std::string placement, std::function<void()> reward);

private:
  void onDisable() override;

  Ref<Image> bgImg;
  Ref<Box> popup;
  Lifetime showing;
};

} // namespace brixo::ZAV
