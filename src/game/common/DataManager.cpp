/*
 * Loads and stores the player's record as JSON text under one preferences key, and announces gold
 * changes to the counters. LoadData has to run before userDataObj is used, and later edits last
 * only if SaveData follows, as it does in SetName. Gold goes through GameRes and the palette index
 * through its own StoredInt, so neither waits for SaveData.
 */
#include "game/common/DataManager.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Records.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"

namespace brixo {
namespace {

constexpr std::string_view recordKey = "zav_user_data";

std::optional<UserData> storedRecord() {
  const std::string stored = prefs().getText(recordKey);
  if (stored.empty()) return std::nullopt;
  const auto json = JsonValue::tryParse(stored);
  // Text that parses but is no object, such as 42, is turned down like broken text.
  if (json && json->isObject()) return parseRecord<UserData>(stored, {.skipMistyped = true});
  logLine("LoadData: not a record, starting a new one:{}", stored);
  return std::nullopt;
}

UserData newRecord() {
  const int number = rng().range(100000, 999999);
  const std::string signedIn = text::readable(prefs().getText("GameUserName"));
  return {.userName = signedIn.empty() ? fmt::format("user{}", number) : signedIn};
}

} // namespace

REGISTER_COMPONENT(DataManager);

void DataManager::AddGold(int amount, float delay, std::string location) {
  // With 100 shown and 50 added, the counters are told 100 and 150.
  const int old = ShownGold();
  OnAddGold.raise(old, saturatingAdd(old, amount), delay);
  GameRes::AddRes(RES_type::GOLD, amount, {.desUpdate = std::move(location), .delayTime = delay});
}

void DataManager::LoadData() {
  const auto stored = storedRecord();
  userDataObj = stored ? *stored : newRecord();
  // Stored at once, so that a random name is the same at the next start.
  if (!stored) SaveData();
  logLine("LoadData:{}", prefs().getText(recordKey));
}

void DataManager::SaveData() const {
  const std::string json = writeRecord(userDataObj);
  prefs().setText(recordKey, json);
  logLine("SaveData:{}", json);
}

void DataManager::SetName(std::string newName) {
  userDataObj.userName = std::move(newName);
  SaveData();
}

int DataManager::currentColorIndex() const {
  const int stored = indexColor;
  return stored >= 0 && stored < std::ssize(color) ? stored : 0;
}

Color DataManager::ChangeColor() const {
  const int next = currentColorIndex() + 1;
  // Of four colours, 3 is followed by 0; a stored 9 counts as 0 and is followed by 1.
  indexColor = next < std::ssize(color) ? next : 0;
  return GetCurrentColor();
}

Picture DataManager::GetRandomAvatar() const { return rng().pick(avatarsDefault); }

} // namespace brixo
