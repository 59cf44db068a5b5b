#include "sdk/remote/AbLabels.h"

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/Records.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/config/ObjectAdsCf.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/GameRes.h"
#include "sdk/remote/FlatKeys.h"
#include "sdk/remote/RemoteText.h"

namespace brixo {
namespace {

constexpr std::string_view listKey = "cf_log_ab_test_key";
/// The label that each key was given last, so that a value which the game has stored there since is known as the
/// game's.
constexpr std::string_view labelsKey = "cf_log_ab_test_labels";

using Labels = OrderedMap<std::string, std::string>;

/// A version before this one kept no record of its labels: the keys of its list that hold a text are taken for them.
Labels storedLabels() {
  Labels labels;
  if (prefs().has(labelsKey)) {
    try {
      return parseRecord<Labels>(prefs().getText(labelsKey));
    } catch (const JsonError&) {
      return labels;
    }
  }
  for (const std::string& key : LogEventManager::ABTestKeys.value_or(std::vector<std::string>())) {
    if (const auto value = prefs().find(key); value && std::holds_alternative<std::string>(*value)) {
      labels.set(key, std::get<std::string>(*value));
    }
  }
  return labels;
}

/// A key that one of our tables declares, or that holds a value which no label of ours put there.
bool isKeptByTheGame(const std::string& key, const Labels& labels) {
  if (key == listKey || key == labelsKey || key == Preferences::foreignKeysKey || GameRes::isOwnKey(key) ||
      isFlatKey(key) || ObjectAdsCf::isStoredKey(key)) {
    return true;
  }
  const auto value = prefs().find(key);
  if (!value) return false;
  const auto* text = std::get_if<std::string>(&*value);
  const std::string* label = labels.find(key);
  return !text || !label || *label != *text;
}

} // namespace

void parserAbTests() {
  Labels labels = storedLabels();
  LogEventManager::SetABTestKey(remoteText(listKey).value_or(""));
  if (!LogEventManager::ABTestKeys) return;
  std::vector<std::string> tested;
  for (const std::string& key : *LogEventManager::ABTestKeys) {
    if (isKeptByTheGame(key, labels)) {
      logLine("corvelkit: fir cf_log_ab_test_key names {}, which the game keeps, and it is no A/B test",
              text::percentEncode(key));
      continue;
    }
    tested.push_back(key);
    if (const auto label = remoteText(key)) {
      prefs().setForeign(key, *label);
      labels.set(key, *label);
    }
  }
  if (tested.size() < LogEventManager::ABTestKeys->size()) LogEventManager::SetABTestKey(writeRecord(tested));
  prefs().setText(labelsKey, writeRecord(labels));
}

} // namespace brixo
