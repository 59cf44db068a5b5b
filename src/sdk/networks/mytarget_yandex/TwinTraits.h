#pragma once

#include <string>
#include <string_view>

#include "platform/TextSetting.h"
#include "sdk/ads/config/ObjectAdsCf.h"
#include "sdk/networks/mytarget_yandex/TwinEvents.h"
#include "sdk/networks/mytarget_yandex/TwinIF.h"

namespace brixo {

/// Where the units of one format come from.
struct TwinUnits {
  std::string ObjectAdsCf::*configured;
  /// Replaces a configured text of 2 characters or fewer.
  TextSetting builtIn;
  /// Begins the log line of a failed rebuild.
  std::string_view failurePrefix;
};

/// The analytics events of one full-screen format.
struct TwinEventNames {
  const char *attempt, *loaded, *failed, *displayed;
};

/// All in which the myTarget and the Yandex adapter differ.
struct TwinTraits {
  const char* name;
  /// The mediation and the ad source of every report.
  const char* word;
  TwinUnits bannerUnits, fullUnits, giftUnits;
  TwinEventNames fullEvents, giftEvents;
  /// Otherwise an ad counts as loaded until its show has ended.
  bool clearsLoadedAtShow;
  TwinEvents& events;
  /// Null when the scene has none.
  TwinIF* (*relay)();
};

} // namespace brixo
