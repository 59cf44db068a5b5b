#pragma once

#include <string>
#include <string_view>

#include "sdk/core/AppConfig.h"

namespace brixo {

/// One value of the install's attribution, and the key that keeps it between runs.
class AttributionText {
public:
  explicit AttributionText(std::string_view key) : key(key) {}

  void load();
  /// Takes the text as its value, and stores it.
  void store(std::string text);

  const std::string_view key;
  std::string value = "unknow";
};

/// Where this install came from: the version that was first installed, and the campaign that brought the player.
struct InstallOrigin {
  int verCodeInstall = AppConfig::verapp;
  std::string verNameInstall = AppConfig::verName;
  AttributionText mediaSource{"mem_af_media_source"};
  AttributionText mediaCampain{"mem_af_media_campain"};
  AttributionText afAdset{"mem_af_adset"};
  AttributionText afAd{"mem_af_ad"};
  AttributionText afAdId{"mem_af_ad_id"};

  /// At the very first start this build is recorded as the installed one.
  void load();
};

InstallOrigin& installOrigin();

} // namespace brixo
