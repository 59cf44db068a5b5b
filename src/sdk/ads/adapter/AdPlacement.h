#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/AdState.h"
#include "sdk/ads/adapter/AdECPMs.h"

namespace brixo {

/// The state of one placement at one network.
struct AdPlacementBase {
  AdPlacementBase();
  AdPlacementBase(const AdPlacementBase&) = delete;

  void setSetPlacementLoad(std::string pl) { loadPl = std::move(pl); }
  void setSetPlacementShow(std::string pl) { showPl = std::move(pl); }

  // These change nothing for an id that is not in the list.
  void setStateAd4Id(std::string_view idAd, bool isloading, bool isLoaded, const std::string& nameNet,
                     std::optional<double> revenue = {});
  void setObjectAd4Id(std::string_view idloaded, std::any adOb);
  /// Ends the unit's load.
  void setStatusLoad(std::string_view adid, bool isLoaded) { setStatusLoad(1, adid, isLoaded); }
  void setStatusLoad(int adpos, std::string_view adid, bool isLoaded);

  bool containAdsId(std::string_view idAd) const { return adECPM.isContain(idAd); }
  bool isHighAdLoaded() const { return !adECPM.list.empty() && adECPM.list.front()->isLoaded; }
  /// The first list for position 1, otherwise the second, which may be null.
  AdECPMs* unitsAt(int adpos);

  static inline int64_t maxid = 0;
  /// Rises over all records.
  int64_t idPl;
  int64_t tLoad = 0;
  /// Its key in the dictionary.
  std::string placement;
  /// The caller's names of the current load and show.
  std::string loadPl, showPl;
  bool isLoading = false, isloaded = false;
  /// Completed passes over the units in this load.
  int countLoad = 0;
  /// Rises with every load, so that a queued step can tell that it has been overtaken.
  int loadNumber = 0;
  bool isAdHigh = false, isCheckNewIds = false;
  /// The units still loading, when all of a list load at once.
  int16_t count4LoadAll = 0, count4LoadAll2 = 0;
  AdECPMs adECPM;
  /// The second list of a format that keeps two ads.
  std::optional<AdECPMs> adECPM2;
  AdCallBack cbLoad;
};

/// A placement of a format that shares the screen with the game.
struct AdPlacementView : AdPlacementBase {
  /// The caller wants it shown; it is on the screen.
  bool isShow = false, isRealShow = false;
  int posBanner = 0;
};

struct AdPlacementBanner : AdPlacementView {
  std::any banner;
};

struct AdPlacementNative : AdPlacementView {
  void coppyFrom(const AdPlacementNative& other);

  bool hasLoaded = false;
  /// The next display counts as a show.
  bool flagCountShow = true;
};

/// A placement of any full-screen format.
struct AdPlacementFull : AdPlacementBase {
  void coppyFrom(const AdPlacementFull& other);
  void setShowing(bool isShow);
  /// A show that never reports back stops counting after 11 seconds.
  bool getShowing();

  AdCallBack cbShow;
  bool isAddCondition = false, isShowing = false;
  /// The current show is a chained second interstitial.
  bool isShow2 = false;
  int64_t tShow = 0;
};

// Shared, so that a queued action may outlive a rebuild of the dictionary.
using AdRecord = std::shared_ptr<AdPlacementBase>;
using ViewRecord = std::shared_ptr<AdPlacementView>;
using BannerRecord = std::shared_ptr<AdPlacementBanner>;
using NativeRecord = std::shared_ptr<AdPlacementNative>;
using FullRecord = std::shared_ptr<AdPlacementFull>;

} // namespace brixo
