#pragma once

#include "engine/ui/Button.h"
#include "game/common/PopupUI.h"

namespace brixo {

/// A further layer that opens with the coin shop and closes by itself.
class ShopCoin : public PopupUI {
public:
  static constexpr auto fields() { return Fields{FIELD(closeBtn)}; }

  void Initialize(UIManager& manager) override;

private:
  Ref<Button> closeBtn;
};

} // namespace brixo
