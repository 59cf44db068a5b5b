/*
 * Fills the shop's packs once at set-up and credits the gold they bring. Gold arrives by two
 * paths: the callback of a purchase begun here, with the amount fixed at set-up, and the
 * subscription to pending orders, which looks the amount up by id.
 */
#include "game/flow/ShopScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Label.h"
#include "game/common/DataManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/store/InappHelper.h"

namespace brixo {
namespace {

// Paired with the nodes of listPack by index, so the order here must match theirs.
constexpr std::array packages{"gold_5", "gold_4", "gold_3", "gold_2", "gold_1", "removeads"};

int goldOf(const std::string& skuid) { return InappHelper::Instance().getMoneyRcv(skuid, "gold"); }

void credit(int money) {
  if (money > 0) DataManager::AddGold(money, 0, "shop");
}

} // namespace

REGISTER_COMPONENT(ShopScreen);

void ShopScreen::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  popupName = PopupName::SHOPCOIN;
  if (btBack) btBack->onClick([this] { Hide(); });
  if (goldText) coins.follow(goldText);
  for (size_t i = 0; i < packages.size(); ++i) fillPack(*listPack.at(i), packages[i]);
  // Cleared only after the loop, because fillPack attaches the buy handlers while it is true.
  isAddcb = false;
  // Paid in an earlier run, or approved since: nobody is waiting for these.
  lateOrders = InappHelper::OnHandlePurchasePending.subscribe([](const std::string& skuid) { credit(goldOf(skuid)); });
}

void ShopScreen::fillPack(Node& pack, const std::string& skuid) const {
  if (InappHelper::Instance().isWithheldId(skuid)) return pack.hide();
  const bool sellsGold = skuid != "removeads";
  // The -1 marks a pack without gold; credit ignores it.
  const int money = sellsGold ? goldOf(skuid) : -1;
  if (sellsGold) pack.child(0).get<Label>().text = SdkUtil::converMoney(money);
  pack.child(2).get<Label>().text = InappHelper::Instance().getPrice(skuid);
  if (isAddcb) pack.get<Button>().onClick([skuid, money] { onclickBuy(skuid, money); });
}

void ShopScreen::onclickBuy(const std::string& skuid, int money) {
  InappHelper::Instance().BuyPackage(skuid, "shop", [money](const PurchaseCallback& result) {
    if (result.status == 1) credit(money);
  });
}

} // namespace brixo
