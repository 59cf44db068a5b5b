/*
 * Fills a row of items with promoted games. `onCreate` builds and dresses the items once;
 * `showListOther` then asks for games on each appearance, hides the row if there are none and
 * hides the items left over.
 */
#include "sdk/promo/ListOtherGame.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "engine/ui/Box.h"
#include "sdk/promo/Promotions.h"

namespace brixo {

REGISTER_COMPONENT(ListOtherGame);

void ListOtherGame::onCreate() {
  listGames = {obPref};
  while (std::ssize(listGames) < numOfItem) listGames.emplace_back(copyOf(obPref, {.parent = obPref->node().parent()}));
  for (const Ref<PromoGame>& item : listGames) dress(*item);
}

void ListOtherGame::dress(const PromoGame& item) const {
  Box& frame = item.node().child(0).get<Box>();
  frame.anchor = {{0.06875f, 0.09375f}, {0.93125f, 0.93125f}};
  frame.size = {};
  frame.setPosition({});
  frame.node().child(0).get<Image>().picture = spGameDef;
}

void ListOtherGame::onStart() {
  showListOther();
  isStart = true;
}

void ListOtherGame::onEnable() {
  // The first appearance is left to `onStart`; filling here as well would ask for games twice.
  if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
  const auto games = Promotions::getListGamePromo(numOfItem).value_or(PromoList::Games());
  obList->setShown(!games.empty());
  if (games.empty()) return;
  for (size_t i = 0; i < listGames.size(); ++i) {
    PromoGame& item = *listGames[i];
    // Setting the game clears `isLoadOk`, so an item enabled by the next line does not report an
    // impression before its new picture has arrived.
    if (i < games.size()) item.intitGame(games[i]);
    item.node().setShown(i < games.size());
    if (i < games.size()) item.show();
  }
}

} // namespace brixo
