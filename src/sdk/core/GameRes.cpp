#include "sdk/core/GameRes.h"

#include <map>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/Dispatcher.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr StoredInt storedCommonLevel{"game_res_lv_cm", 1};
constexpr int missingAmount = -100000234;

int lvCommon = -1;

struct Change {
  std::string name;
  int value;
  ResOptions options;
};

/// By ticket, which is the order of asking.
std::map<int64_t, Change> delayedChanges;
int64_t lastTicket = 0;

std::string levelKey(std::string_view name) { return fmt::format("game_res_lv_{}", name); }
std::string amountKey(std::string_view name) { return fmt::format("game_res_{}", name); }

std::string storedName(auto value) {
  const std::string_view name = enumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : text::lower(name);
}

bool applyChange(const Change& change) {
  const int before = GameRes::getRes(change.name);
  const int after = saturatingAdd(before, change.value);
  const ResOptions& options = change.options;
  // Neither a listener nor a report may cost the player the change.
  if (options.cbAddRes) runGuarded([&] { options.cbAddRes(before, after); });
  const ResChange report{change.name, change.value, before, after, options.desUpdate};
  if (options.isLog) runGuarded([&] { GameRes::CBLogRes.raise(report); });
  prefs().setInt(amountKey(change.name), std::max(after, 0));
  return after >= 0;
}

void applyDelayed(int64_t ticket) {
  if (const auto entry = delayedChanges.extract(ticket)) applyChange(entry.mapped());
}

Routine applyAfter(float seconds, int64_t ticket) {
  co_await waitSeconds(seconds);
  applyDelayed(ticket);
}

} // namespace

std::string GameRes::nameOf(Level_type lvType) { return lvType == Level_type::Common ? "" : storedName(lvType); }
std::string GameRes::nameOf(RES_type type) { return storedName(type); }

int GameRes::LevelCommon() {
  if (lvCommon < 0) lvCommon = storedCommonLevel;
  return lvCommon;
}

int GameRes::GetLevel(std::string_view nameLevel) {
  return nameLevel.empty() ? LevelCommon() : prefs().getInt(levelKey(nameLevel), 1);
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
  if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
  const int amount = prefs().getInt(amountKey(nameRes), missingAmount);
  if (amount != missingAmount) return amount;
  if (defaultva != 0) prefs().setInt(amountKey(nameRes), defaultva);
  return defaultva;
}

bool GameRes::isAddRes(std::string_view nameRes, int value) { return saturatingAdd(getRes(nameRes), value) >= 0; }

bool GameRes::AddRes(std::string nameRes, int value, ResOptions options) {
  const float delay = options.delayTime;
  Change change{std::move(nameRes), value, std::move(options)};
  if (delay <= 0) return applyChange(change);
  delayedChanges.emplace(++lastTicket, std::move(change));
  dispatcher().startRoutine(applyAfter(delay, lastTicket));
  return true;
}

void GameRes::applyDelayedChanges() {
  while (!delayedChanges.empty()) applyDelayed(delayedChanges.begin()->first);
}

void GameRes::startLevel() {
  timeStartGame = SdkUtil::CurrentTimeMilis();
  timeEndGame = 0;
  duarationPlayLv = 0;
}

void GameRes::endLevel() { timeEndGame = timeStartGame >= 1 ? SdkUtil::CurrentTimeMilis() : 0; }

} // namespace brixo
