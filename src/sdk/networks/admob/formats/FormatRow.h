#pragma once

#include <array>
#include <string>

#include "sdk/networks/admob/formats/AdmobHost.h"
#include "sdk/networks/admob/formats/Dictionary.h"

namespace brixo {

/// One unit that is asked of the plugin.
struct UnitRequest {
  std::string placement, adsId;
  int index = 0;
  /// The list, 1 or 2, that it is in.
  int adPos = 1;
  int orient = 0;
};

/// How a format walks its units.
struct LoadRules {
  void (*request)(AdmobCalls&, const UnitRequest&);
  /// Its restart flag; the lower-floor list has none.
  AdmobState::Flag isNew = nullptr;
  /// Its bit of `flagLoadAll`.
  int loadAllBit = 0;
  /// A second passes after a failure, and `timeDeltaLoad` more before any unit but the first.
  bool isPaced = false;
  /// An id without "ca-app-pub" is not requested.
  bool testsUnitId = false;
  /// The last unit is tried `toTryLoad` times, a second apart.
  bool retries = false;
  bool hasTwoLists = false;
};

/// What a format tells analytics and attribution. A null name is an event that it does not send.
struct ReportRules {
  /// Those of the attribution service go with them.
  struct AdEvents {
    const char *load = nullptr, *loaded = nullptr, *loadFailed = nullptr, *impression = nullptr;
  };
  enum class Counted { AtRevenue, AtRevenueUnlessChained, AtDismissal };

  const char* word;
  AdEvents adEvents{};
  /// The events that count an impression.
  std::array<const char*, 3> countEvents{};
  Counted counted = Counted::AtRevenue;
  const char *clickEvent = nullptr, *chainedClickEvent = nullptr;
  /// With this flag, the first click on each ad goes to the attribution service.
  AdmobState::Flag isClick = nullptr;
  /// Clicks and revenue carry the name of the screen that the player is on, not that of the show.
  bool isNamedByScreen = false;
  bool detectsTestAds = false;
  bool notesNativeEcpm = false;
  /// With this log line, the revenue of a chained or first-open ad is scaled.
  const char* scaledLine = nullptr;
};

/// What every AdMob format states about itself.
struct FormatRow {
  int typeAds;
  Dictionary dictionary;
  LoadRules load;
  ReportRules reports;
};

} // namespace brixo
