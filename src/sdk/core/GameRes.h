#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace brixo {

enum class Level_type { Common, Normal, Tower, Survival };
enum class RES_type { GOLD, GEM, CRYSTAL, HEART };

/// How `AddRes` goes about a change.
struct ResOptions {
  /// Why the amount changes, for the records.
  std::string desUpdate;
  bool isLog = true;
  /// Seconds of game time by which the callback is put off; the change itself is stored at once.
  float delayTime = 0;
  /// Hears the old amount and the sum, which may be negative: before anything is stored, or after the delay.
  std::function<void(int oldAmount, int newAmount)> cbAddRes;
};

/// A change of an amount, as it is reported.
struct ResChange {
  std::string name;
  int value, before, after;
  std::string desUpdate;
};

/// The level counters of the game's modes and the amounts of its resources. The empty level name means the common
/// level, which counts every level gained in any mode.
class GameRes {
public:
  static int LevelCommon();
  static int GetLevel(Level_type lvType) { return GetLevel(nameOf(lvType)); }
  static int GetLevel(std::string_view nameLevel);
  static void SetLevel(Level_type lvType, int lv) { SetLevel(nameOf(lvType), lv); }
  static void SetLevel(std::string_view nameLevel, int lv);
  /// Also raises the common level.
  static void IncreaseLevel(Level_type lvType) { IncreaseLevel(nameOf(lvType)); }
  static void IncreaseLevel(std::string_view nameLevel);
  /// Takes over the single level counter of earlier versions.
  static void transLevelOld2New();

  /// A missing amount becomes `defaultva`.
  static int getRes(RES_type type, int defaultva = 0) { return getRes(nameOf(type), defaultva); }
  static int getRes(std::string_view nameRes, int defaultva = 0);
  /// Whether adding `value` leaves 0 or more.
  static bool isAddRes(RES_type type, int value) { return isAddRes(nameOf(type), value); }
  static bool isAddRes(std::string_view nameRes, int value);
  /// Overspending stores 0 and answers false. A delayed change answers true.
  static bool AddRes(RES_type type, int value, ResOptions options = {}) {
    return AddRes(nameOf(type), value, std::move(options));
  }
  static bool AddRes(std::string nameRes, int value, ResOptions options = {});

  /// Whether the key is one of a level counter or of an amount.
  static bool isOwnKey(std::string_view key) { return key.starts_with("game_res_"); }

  static void startLevel();
  static void endLevel();
  static inline int64_t timeStartGame = 0, timeEndGame = 0;
  static inline float duarationPlayLv = 0;

  /// Raised for each change that is to be logged.
  static inline Event<const ResChange&> CBLogRes;

private:
  static std::string nameOf(Level_type lvType);
  static std::string nameOf(RES_type type);
};

} // namespace brixo
