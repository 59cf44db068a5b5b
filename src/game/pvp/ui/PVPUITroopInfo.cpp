/*
 * Fills a card with one troop's preview, stats and price, and passes a click on to the building
 * that sells it. UpdateInfo must come before BuyTroop and Refresh, which work from the building,
 * id and price it stores.
 */
#include "game/pvp/ui/PVPUITroopInfo.h"

#include <string>

#include <fmt/format.h>
#include "base/Numbers.h"
#include "base/Text.h"

#include "engine/content/Register.h"
#include "game/pvp/Layers.h"
#include "game/pvp/Sides.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUITroopInfo);

void PVPUITroopInfo::Initialize() {
  buyButton->onClick([this] { BuyTroop(); });
}

void PVPUITroopInfo::UpdateInfo(PVPBuilding& seller, const PVPTroopInfoSO& entry) {
  node().show();
  building = seller;
  id = entry.id;
  price = entry.price;
  const bool isLocked = seller.level < entry.levelRequire;
  lockObj->setShown(isLocked);
  levelRequireText->text = fmt::format("UNLOCK \nLEVEL {}", entry.levelRequire);
  // The card is reused, so the last troop's preview has to go even when the new one is locked and
  // gets none.
  troopHolder->destroyChildren();
  if (!isLocked) showPreview(entry);
  showStats(entry.troopObj->stats);
  Refresh();
}

void PVPUITroopInfo::showPreview(const PVPTroopInfoSO& entry) {
  Node& preview = entry.recruit(troopHolder, ownColor).node();
  preview.setLocalPosition({0, 0, -1});
  preview.setLocalScale(entry.sizeOnUI);
  preview.visit(Among::All, [](Node& part) { part.layer = uiLayer; });
}

void PVPUITroopInfo::showStats(const TroopStats& stats) {
  atkText->text = std::to_string(stats.damage);
  healthText->text = std::to_string(stats.health);
  attackSpeedText->text = text::number(1 / stats.attackSpeed);
  // A range of 1.25 becomes 12.5 and is shown as 12.
  rangeText->text = std::to_string(truncateToInt(stats.attackRange * 10));
}

void PVPUITroopInfo::Refresh() { showPrice(*priceText, price); }

void PVPUITroopInfo::BuyTroop() {
  building->SpawnTroop(id);
  // Buying may change the gold, and with it the colour of the price.
  Refresh();
}

} // namespace brixo::ZAV::PVP
