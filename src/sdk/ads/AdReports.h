#pragma once

#include <cstdint>
#include <string>

namespace brixo {

/// Where every adapter reports the life of its ads, on the main thread. `mediation` is the adapter's own word and
/// `adNetwork` the source that served the ad. Mind the order of the unit and the mediation, which differs.
class AdReports {
public:
  using Text = const std::string&;

  static void onAdLoad(Text placement, Text adFormat, Text adUnitId, Text mediation);
  static void onAdLoadResult(Text placement, Text adFormat, Text adUnitId, Text mediation, Text adNetwork,
                             bool loadResult);
  static void onAdImpression(Text placement, Text adUnitId, Text adFormat, Text mediation, Text adNetwork,
                             float revenue, int64_t originMicro);
  static void onAdClick(Text placement, Text adFormat, Text mediation, Text adNetwork, Text adUnitId);
  static void onAdShowStart(Text placement, Text adFormat, Text mediation, Text adUnitId);
  static void onAdShowEnd(Text placement, Text adFormat, Text mediation, Text adNetwork, Text adUnitId, bool isShow,
                          Text reason);
};

} // namespace brixo
