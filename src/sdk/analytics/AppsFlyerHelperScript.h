#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Attribution.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// The front of the attribution service.
class AppsFlyerHelperScript : public Component, public SharedInstance<AppsFlyerHelperScript> {
public:
  /// Works at any time and never fails.
  static void logEvent(const std::string& eventName, const AttributionParams& dicPrams = {});
  /// An ad's load or click. An empty placement or status is left out.
  static void logAdEvent(const std::string& eventName, const std::string& pl, const std::string& adformat,
                         const std::string& adid, const std::string& adPatform, const std::string& status);

  /// Whether the install came from the media source with this short name.
  bool checkSameSource(std::string_view sortSource) const;
  /// Starts the service, once.
  void checkStartAF();

  /// The full names of the media sources, by their short ones.
  OrderedMap<std::string, std::string> dicMediaSource{
      {"gg", "googleadwords_int"}, {"min", "mintegral_int"},        {"apl", "applovin_int"},
      {"fb", "Facebook Ads"},      {"uni", "unityads_int"},         {"cpr", "af_cross_promotion"},
      {"ir", "ironsource_int"},    {"tik1", "bytedanceglobal_int"}, {"ret", "restricted"},
      {"asa", "Apple Search Ads"}, {"mvis", "mobvista_int"},        {"tik2", "tiktokglobal_int"},
      {"tap", "tapjoy_int"}};

private:
  void onCreate() override { claimInstance(); }

  bool isStartAf = false;
};

} // namespace brixo
