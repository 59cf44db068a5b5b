#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/OrderedMap.h"

namespace brixo {

struct NotiData {
  static constexpr auto fields() {
    return Fields{FIELD(id), FIELD(hour), FIELD(minus), FIELD(repeat), FIELD(titleNoti), FIELD(msgNoti)};
  }

  int id = 0;
  /// The time of day: the hour and the minute.
  int hour = 0, minus = 0;
  /// The plugin's own rule.
  std::string repeat;
  std::string titleNoti, msgNoti;
};

/// The reminders that the device shows while the game is closed.
struct NotifyObject {
  static constexpr auto fields() { return Fields{FIELD(ver), FIELD(data)}; }

  int ver = 0;
  std::vector<NotiData> data;

  /// A JSON array; "" when there are no entries.
  std::string data2String() const;
  /// The first entry of each time of day, by "08:00".
  OrderedMap<std::string, NotiData> getGroupNoti() const;
};

/// Hands the built-in list to the plugin, once for each version of it.
void scheduleLocalNotifications();

} // namespace brixo
