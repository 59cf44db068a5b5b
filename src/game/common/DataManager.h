#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/render/Picture.h"
#include "game/common/HeldGold.h"
#include "game/common/Singleton.h"
#include "game/common/UserData.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

/// What the game remembers about the player, and the one way in which gold changes.
class DataManager : public Singleton<DataManager> {
public:
  /// The shown amount before and after a change, and the seconds after which the counters count it up.
  static inline Event<int, int, float> OnAddGold;

  static constexpr StoredInt indexColor{"zav_index_color"};
  static constexpr StoredInt CountWinPVP{.key = "count_win_pvp", .isCount = true};
  static constexpr StoredInt CountLosePVP{.key = "count_lose_pvp", .isCount = true};

  /// Changed in place; `SaveData` stores it.
  UserData userDataObj;
  /// The teams' colours.
  std::vector<Color> color;
  std::vector<Picture> avatarsDefault;

  static constexpr auto fields() { return Fields{FIELD(color), FIELD(avatarsDefault)}; }

  /// The campaign level.
  static int Level() { return GameRes::GetLevel(Level_type::Normal); }
  static void setLevel(int level) { GameRes::SetLevel(Level_type::Normal, level); }
  /// Like every level counter it begins at 1.
  static int SurvivalWinCount() { return GameRes::GetLevel(Level_type::Survival); }
  static void setSurvivalWinCount(int count) { GameRes::SetLevel(Level_type::Survival, count); }
  static int Gold() { return GameRes::getRes(RES_type::GOLD); }
  /// What the counters show: the gold without what results hold back for their screens.
  static int ShownGold() { return std::max(Gold() - HeldGold::heldBack(), 0); }
  /// Stores the change at once and announces it; the counters count it up after `delay` seconds of game time.
  static void AddGold(int amount, float delay, std::string location);
  /// Stores what a result earns at once, in the commit of the result, for its screen to show when it is ready.
  static HeldGold CreditGold(int amount, std::string location) { return {amount, std::move(location)}; }

  void Initialize() { LoadData(); }
  void LoadData();
  void SaveData() const;
  void SetName(std::string newName);

  /// The stored index, or 0 when that lies outside the palette.
  int currentColorIndex() const;
  Color GetCurrentColor() const { return color.at(currentColorIndex()); }
  Color ChangeColor() const;
  Picture GetRandomAvatar() const;
};

} // namespace brixo
