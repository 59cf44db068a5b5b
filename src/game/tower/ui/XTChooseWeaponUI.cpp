/*
 * Offers two different random weapons and grants the one picked. Show draws the pair and sets the
 * pictures. A choice goes straight to grant the first time, and through a rewarded ad once
 * firstChoose is set.
 */
#include "game/tower/ui/XTChooseWeaponUI.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/ui/Flourish.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/ui/XTUIManager.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(XTChooseWeaponUI);

void XTChooseWeaponUI::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  chooseWeapon1->onClick([this] { ChooseWeapon1(); });
  chooseWeapon2->onClick([this] { ChooseWeapon2(); });
  for (const auto& button : {chooseWeapon1, chooseWeapon2}) {
    tween::scale(button->node(), 1.05f, 0.8f).ease(Ease::Linear).repeat(Tween::forever, Tween::Repeat::BackAndForth);
  }
}

void XTChooseWeaponUI::Show() {
  rdWeapon1 = rng().range(1, weaponCount + 1);
  // Draws from one number fewer and steps over the first, so the two never match: with rdWeapon1
  // at 2, a draw of 2 becomes 3, and a draw of 1 stays 1.
  rdWeapon2 = rng().range(1, weaponCount);
  if (rdWeapon2 >= rdWeapon1) ++rdWeapon2;
  imageWeapon1->picture = listImage.at(rdWeapon1 - 1);
  imageWeapon2->picture = listImage.at(rdWeapon2 - 1);
  node().show();
  for (const auto& marker : adObjs) marker->setShown(firstChoose > 0);
  StartAnim();
}

void XTChooseWeaponUI::choose(int weapon, std::string placement) {
  if (firstChoose == 0) {
    grant(weapon);
    firstChoose = 1;
  } else {
    rewarded(std::move(placement), [this, weapon] { grant(weapon); });
  }
}

void XTChooseWeaponUI::grant(int weapon) {
  // The reward can arrive after the run has ended, and then nothing is given.
  if (manager->run.isOver()) return;
  Raida& hero = *manager->raida;
  hero.SetHealth(rules::afterGain(hero.healthPoint(), 3));
  hero.ChangeCharacter(static_cast<WeaponType>(weapon));
  // OnStart shows this panel again and draws new offers, so stopping and hiding it must come
  // afterwards.
  manager->uiManager->OnStart();
  StopAnim();
  Hide();
}

void XTChooseWeaponUI::animate(bool moving) {
  for (const auto& button : {chooseWeapon1, chooseWeapon2}) {
    for (const auto& flourish : button->node().allBelow<Flourish>()) flourish->setEnabled(moving);
  }
}

} // namespace brixo::Treasure
