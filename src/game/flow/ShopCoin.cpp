/*
 * Sets up a popup under the coin shop's name, with a button that hides it.
 */
#include "game/flow/ShopCoin.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(ShopCoin);

void ShopCoin::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  popupName = PopupName::SHOPCOIN;
  closeBtn->onClick([this] { Hide(); });
}

} // namespace brixo
