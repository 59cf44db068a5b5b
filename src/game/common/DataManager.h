#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/render/Picture.h"
#include "game/common/Singleton.h"
#include "game/common/UserData.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

/// What the game remembers about the player, and the one way in which gold changes.
class DataManager : public Singleton<DataManager> {
public:
  /// The old amount, the sum, and the seconds until it is stored.
  static inline Event<int, int, float> OnAddGold;

  static constexpr StoredInt indexColor{"zav_index_color"};
  static constexpr StoredInt CountWinPVP{"count_win_pvp"};
  static constexpr StoredInt CountLosePVP{"count_lose_pvp"};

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
  /// Announces the change at once, and stores it after `delay` seconds of game time.
  static void AddGold(int amount, float delay, std::string location);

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
