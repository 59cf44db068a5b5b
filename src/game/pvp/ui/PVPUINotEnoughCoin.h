#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brixo::ZAV::PVP {

/// Answers a purchase that cannot be paid, and offers the coin shop.
class PVPUINotEnoughCoin : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(closeButton), FIELD(shopButton), FIELD(bg), FIELD(popup)}; }

  void Show();
  void GoShop();
  void Close() { node().hide(); }

private:
  void onCreate() override;

  Ref<Button> closeButton, shopButton;
  Ref<Image> bg;
  Ref<Box> popup;
};

} // namespace brixo::ZAV::PVP
