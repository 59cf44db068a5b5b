#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/ads/adapter/AdPlacement.h"
#include "sdk/networks/CloseEcho.h"

namespace brixo {

/// Which show of one placement a callback of the plugin belongs to, by the unit that it names. A placement that holds
/// several ads can start the next one before the end of the last has been reported. An empty unit stands for every ad.
class ShowLedger {
public:
  using Text = const std::string&;

  struct Caller {
    AdCallBack cb;
    bool isEarned = false;
  };

  /// The plugin has accepted a show. `earlier` is kept, if its show has not ended.
  void noteAccepted(const AdECPMs& units, Caller earlier);
  /// The unit has a new ad, so its last one is forgotten.
  void noteLoaded(Text unit);
  void noteShown(Text unit);
  /// Answers false when the plugin is only repeating an ending.
  bool noteEnded(Text unit, AD_State ending);

  /// The caller of the unit's show, if another has been accepted since. Reset it when that show ends.
  std::optional<Caller>& overtaken(Text unit) { return ads_[unit].overtaken; }

private:
  struct Ad {
    std::optional<Caller> overtaken;
    /// Its show has ended, and the unit has not loaded another.
    bool isSpent = false;
    CloseEcho echo;
  };

  /// The unit of the latest show, as far as it is known.
  std::string running_;
  std::map<std::string, Ad> ads_;
};

} // namespace brixo
