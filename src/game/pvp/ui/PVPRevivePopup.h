#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPManager;

/// Offers the army of a lost battle back, once, for gold or an ad.
class PVPRevivePopup : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(closeBtn),  FIELD(watchAdButton), FIELD(reviveButton),
                  FIELD(priceText), FIELD(rect),          FIELD(dim)};
  }

  void Initialize(PVPManager& mode);
  void Show(int cost);
  void Revive();
  void WatchAd();
  void Close();

private:
  bool isOnOffer() const;

  Ref<PVPManager> manager;
  Ref<Button> closeBtn, watchAdButton, reviveButton;
  Ref<Label> priceText;
  Ref<Box> rect;
  Ref<Image> dim;
  int price = 0;
  /// False from the moment it starts to slide away.
  bool isOpen = false;
};

} // namespace brixo::ZAV::PVP
