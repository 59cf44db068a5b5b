/*
 * Declares a chest that reports its tap to the victory panel and is told the prize through
 * SetPrize.
 */
#pragma once

#include <vector>

#include "engine/animation/Puppeteer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPUIVictory;

/// One chest of the victory panel.
class PVPUIChestButton : public Component {
public:
  // Set by SetPrize and cleared by ResetChest; while true, taps do nothing.
  bool isOpened = false;

  static constexpr auto fields() {
    return Fields{FIELD(button),   FIELD(animator), FIELD(iconAd),   FIELD(priceText),
                  FIELD(startPos), FIELD(endPos),   FIELD(coinIcons)};
  }

  void Initialize(PVPUIVictory& panel);
  void ResetChest();
  /// Springs open, and sends its coins to the counter.
  void SetPrize(int amount);
  // An opened chest never gets the icon, so this may be called on it too.
  void ActiveAd() { iconAd->setShown(!isOpened); }
  void OpenChest();

private:
  Ref<Button> button;
  Ref<PVPUIVictory> victoryPanel;
  Ref<Puppeteer> animator;
  Ref<Node> iconAd;
  Ref<Label> priceText;
  Ref<Node> startPos, endPos;
  std::vector<Ref<Node>> coinIcons;
};

} // namespace brixo::ZAV::PVP
