#pragma once

#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tower/fighters/WeaponType.h"
#include "game/tower/ui/TowerPanel.h"
#include "sdk/core/StoredInt.h"

namespace brixo::Treasure {

/// Two weapons on offer at the start of a level. The first ever is free; a drop into a room declines them.
class XTChooseWeaponUI : public TowerPanel {
public:
  /// 0 until the first weapon was taken.
  static constexpr StoredInt firstChoose{"wpchko"};

  /// The offers, as values of WeaponType.
  int rdWeapon1 = 1, rdWeapon2 = 2;

  static constexpr auto fields() {
    return Fields{FIELD(imageWeapon1),  FIELD(imageWeapon2),  FIELD(listImage),
                  FIELD(chooseWeapon1), FIELD(chooseWeapon2), FIELD(adObjs)};
  }

  void Initialize(TreasureAdventure& adventure);
  void Show();
  void Hide() { node().hide(); }
  void ChooseWeapon1() { choose(rdWeapon1, "chooseweapon1_ready"); }
  void ChooseWeapon2() { choose(rdWeapon2, "chooseweapon2_ready"); }
  void StartAnim() { animate(true); }
  void StopAnim() { animate(false); }

private:
  void choose(int weapon, std::string placement);
  void grant(int weapon);
  void animate(bool moving);

  Ref<Image> imageWeapon1, imageWeapon2;
  std::array<Picture, weaponCount> listImage;
  Ref<Button> chooseWeapon1, chooseWeapon2;
  std::vector<Ref<Node>> adObjs;
};

} // namespace brixo::Treasure
