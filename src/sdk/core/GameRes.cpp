/*
 * Keeps level counters and resource amounts as integers in the preference store, under keys built
 * from the lower-cased name. The common level alone is also cached in memory, so it has to be
 * changed through `SetLevel` for the cache and the store to agree. Raising a named level raises
 * the common one too. `AddRes` reads an amount, reports the change and then stores the result; a
 * delayed callback is started last.
 */
#include "sdk/core/GameRes.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/Dispatcher.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr StoredInt storedCommonLevel{.key = "game_res_lv_cm", .fallback = 1, .isCount = true};
// Stands for an amount that was never stored, so that a stored 0 stays apart from a missing one.
constexpr int missingAmount = -100000234;

// Negative until `LevelCommon` first reads the store.
int lvCommon = -1;

std::string levelKey(std::string_view name) { return fmt::format("game_res_lv_{}", name); }
std::string amountKey(std::string_view name) { return fmt::format("game_res_{}", name); }

std::string storedName(auto value) {
  const std::string_view name = enumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : text::lower(name);
}

// The callback is taken by value because the routine outlives the call that started it.
Routine callAfter(float seconds, std::function<void(int, int)> callback, int before, int after) {
  co_await waitSeconds(seconds);
  runGuarded([&] { callback(before, after); });
}

} // namespace

std::string GameRes::nameOf(Level_type lvType) { return lvType == Level_type::Common ? "" : storedName(lvType); }
std::string GameRes::nameOf(RES_type type) { return storedName(type); }

int GameRes::LevelCommon() {
  if (lvCommon < 0) lvCommon = storedCommonLevel;
  return lvCommon;
}

int GameRes::GetLevel(std::string_view nameLevel) {
  return nameLevel.empty() ? LevelCommon() : prefs().getInt(levelKey(nameLevel), 1, 0);
}

void GameRes::SetLevel(std::string_view nameLevel, int lv) {
  if (!nameLevel.empty()) return prefs().setInt(levelKey(nameLevel), lv);
  lvCommon = lv;
  storedCommonLevel = lv;
}

void GameRes::IncreaseLevel(std::string_view nameLevel) {
  SetLevel(Level_type::Common, saturatingAdd(LevelCommon(), 1));
  if (!nameLevel.empty()) SetLevel(nameLevel, saturatingAdd(GetLevel(nameLevel), 1));
}

void GameRes::transLevelOld2New() {
  const int old = prefs().getInt("game_res_level", 1);
  // Can only raise the normal level: an old 7 against a stored 9 leaves 9, so running it again
  // does no harm.
  if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
  const int amount = prefs().getInt(amountKey(nameRes), missingAmount, 0);
  if (amount != missingAmount) return amount;
  // A default of 0 is not written, so a later call with another default can still take effect.
  if (defaultva != 0) prefs().setInt(amountKey(nameRes), defaultva);
  return defaultva;
}

bool GameRes::isAddRes(std::string_view nameRes, int value) { return saturatingAdd(getRes(nameRes), value) >= 0; }

/// The change is stored and reported at once, delayed or not, so that it reaches the disk in the commit of whatever
/// earned it: a kill during the delay must not cost it. The delay only puts off the callback, which is what shows it.
bool GameRes::AddRes(std::string nameRes, int value, ResOptions options) {
  const int before = getRes(nameRes);
  // With 30 held and a value of -50 this is -20: the listener and the report get -20, while the
  // store gets 0.
  const int after = saturatingAdd(before, value);
  const bool isDelayed = options.delayTime > 0;
  // Neither a listener nor a report may cost the player the change.
  if (options.cbAddRes && !isDelayed) runGuarded([&] { options.cbAddRes(before, after); });
  const ResChange report{nameRes, value, before, after, options.desUpdate};
  if (options.isLog) runGuarded([&] { CBLogRes.raise(report); });
  prefs().setInt(amountKey(nameRes), std::max(after, 0));
  if (options.cbAddRes && isDelayed) {
    dispatcher().startRoutine(callAfter(options.delayTime, std::move(options.cbAddRes), before, after));
  }
  return after >= 0 || isDelayed;
}

void GameRes::startLevel() {
  timeStartGame = SdkUtil::CurrentTimeMilis();
  timeEndGame = 0;
  duarationPlayLv = 0;
}

// Without an earlier `startLevel` the end stays 0.
void GameRes::endLevel() { timeEndGame = timeStartGame >= 1 ? SdkUtil::CurrentTimeMilis() : 0; }

} // namespace brixo
