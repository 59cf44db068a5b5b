/*
 * Reads the built-in reminder list from the game's content and hands it to the Android plugin as
 * one JSON text. The list's version is compared with the stored one, so a list already handed over
 * is skipped.
 */
#include "sdk/shell/LocalNotifications.h"

#include <fmt/format.h>

#include "base/Records.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr std::string_view activityClass = "brixo.player.PlayerActivity";
constexpr StoredInt scheduledVersion{"mem_ver_data_noti"};

NotifyObject readList(std::string_view resource) {
  return parseRecord<NotifyObject>(contentFiles().read(fmt::format("{}.json", resource)));
}

// A runtime_error from reading or parsing becomes an empty result, which makes the scheduler stop
// quietly.
std::optional<NotifyObject> builtInList() {
  try {
    return readList("LocalNotify/Android/dataNotify");
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

} // namespace

REGISTER_CONTENT("LocalNotify/", ".json", [](std::string_view name) { readList(fmt::format("LocalNotify/{}", name)); });

std::string NotifyObject::data2String() const { return data.empty() ? "" : writeRecord(data); }

OrderedMap<std::string, NotiData> NotifyObject::getGroupNoti() const {
  OrderedMap<std::string, NotiData> byTime;
  // Zero padding gives 8 and 5 the key "08:05".
  for (const NotiData& entry : data) byTime.add(fmt::format("{:02}:{:02}", entry.hour, entry.minus), entry);
  return byTime;
}

void scheduleLocalNotifications() {
  GameHelperAndroid::setupEnviromentNotify(activityClass, "app_icon");
  const auto list = builtInList();
  // With 3 stored, a list of version 3 stops here and version 4 goes on. An empty list still
  // stores its version, though nothing is handed over.
  if (!list || list->ver <= scheduledVersion) return;
  scheduledVersion = list->ver;
  if (!list->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(list->data2String());
}

} // namespace brixo
