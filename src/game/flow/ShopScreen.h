#pragma once

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "game/common/CoinCounter.h"
#include "game/common/PopupUI.h"

namespace brixo {

/// The coin shop. Its labels and amounts are those known at boot.
class ShopScreen : public PopupUI {
public:
  static constexpr auto fields() { return Fields{FIELD(btBack), FIELD(listPack), FIELD(goldText)}; }

  void Initialize(UIManager& manager) override;
  static void onclickBuy(const std::string& skuid, int money);

private:
  void fillPack(Node& pack, const std::string& skuid) const;

  bool isAddcb = true;
  Ref<Button> btBack;
  /// Each is a button, with the label of its amount as child 0 and that of its price as child 2.
  std::array<Ref<Node>, 6> listPack;
  /// The player's gold, so that a purchase is seen to count up above the dim.
  Ref<Label> goldText;
  CoinCounter coins;
  Subscription lateOrders;
};

} // namespace brixo
