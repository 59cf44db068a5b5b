/*
 * Holds what several panels share: colouring prices, showing a building's level, and sliding boxes
 * in from off screen.
 */
#include "game/pvp/ui/PanelParts.h"

#include "base/Color.h"
#include "base/Text.h"
#include "engine/ui/Canvas.h"
#include "game/common/DataManager.h"
#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

void showPrice(Label& priceText, int price) {
  priceText.text = std::to_string(price);
  // Exact change is enough: at a price of 100, 100 gold shows black and 99 red.
  priceText.color = DataManager::Gold() < price ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
}

void showLevel(const PVPBuilding& building, Label& levelText, Button& upgradeButton, Label& priceText) {
  const bool canRise = building.level < PVPBuilding::maxLevel;
  upgradeButton.node().setShown(canRise);
  levelText.text = canRise ? fmt::format("Level {}", building.level) : "MAX";
  // At the highest level no upgrade price is asked for.
  if (canRise) showPrice(priceText, building.GetUpgradePrice());
}

std::string displayName(const std::string& name) { return text::readable(name, 32); }

Vec2 beyond(Edge edge, const Box& box) { return {0, static_cast<float>(edge) * Canvas::around(box.node())->size().y}; }

void park(Box& box, Edge edge) {
  tween::stopAll(box);
  box.setPosition(beyond(edge, box));
}

Tween slideIn(Box& box, Edge from, float seconds, Vec2 to) {
  // Parking ends a slide still running, so a reopened panel starts from outside again.
  park(box, from);
  return box.slideTo(to, seconds);
}

} // namespace brixo::ZAV::PVP
