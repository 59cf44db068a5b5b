#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/time/Routine.h"
#include "platform/Attribution.h"

namespace brixo {

/// Learns from conversion data and deep links which source and campaign brought the player.
class InstallAttribution {
public:
  /// Whether it succeeded, and the data or the error.
  static inline Event<bool, const std::string&> OnConversionDataDone;
  // For the ad controller, which stands above.
  /// The campaign is known; true when it or the source is new.
  static inline Event<bool> CBCheckCampain;
  static inline Event<> CBNotFromIronSource;

  /// Conversion data or a deep link has been read in this run.
  bool isGetData() const { return isGetData_; }
  /// Whether the install came from the media source with this short name.
  bool checkSameSource(std::string_view sortSource) const;
  /// "short,full;short,full".
  void mapNewMediaSource(std::string_view data);

  void onConversionDataSuccess(const std::string& conversionData);
  void OnDeepLink(const DeepLink& link);
  /// For trying out a campaign's configuration: behaves as if a paid install had been reported.
  Routine pretendPaidInstall();

protected:
  /// How many more times conversion data is copied to the event log.
  int isLogCon = 1;

private:
  bool isGetData_ = false;
  /// The full names of the media sources, by their short ones.
  OrderedMap<std::string, std::string> dicMediaSource{
      {"gg", "googleadwords_int"}, {"min", "mintegral_int"},        {"apl", "applovin_int"},
      {"fb", "Facebook Ads"},      {"uni", "unityads_int"},         {"cpr", "af_cross_promotion"},
      {"ir", "ironsource_int"},    {"tik1", "bytedanceglobal_int"}, {"ret", "restricted"},
      {"asa", "Apple Search Ads"}, {"mvis", "mobvista_int"},        {"tik2", "tiktokglobal_int"},
      {"tap", "tapjoy_int"}};
};

} // namespace brixo
