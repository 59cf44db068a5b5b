#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Analytics.h"
#include "platform/Attribution.h"

namespace brixo {

/// Reports the revenue of each ad impression, and keeps the two sums whose thresholds the campaigns bid on.
class AdRevenue {
public:
  using Text = const std::string&;

  /// The percentage of each revenue that is reported.
  static inline int perPostAdVa = 100;
  /// The AdMob plugin's units in one unit of a currency.
  static inline int64_t AdmobRevenewDivide = 1'000'000'000;
  /// 1: AdMob's revenue goes to the attribution service; and so does, as AdMob's, what it earns through another
  /// network.
  static inline int isLogAdmobRevenueAppsFlyer = 1, isLogAdmobRevenueAppsFlyerinMe = 0;
  /// The threshold of the running sum, and its value for each tier of countries.
  static inline float ValueDailyAdRevenew = 0.04f;
  static inline std::array TroasTier{0.1f, 0.04f, 0.01f};
  static inline int IdxTier = 1;
  /// The lifetime sums of the top 50 %, 40 %, 30 %, 20 % and 10 % of players.
  static inline std::array AdTopThreshold{0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
  /// The AdMob adapter scales the values of native interstitials by these.
  static inline float perPostAdsNtSplash = 0.05f, perPostAdsNtFull2 = 0.5f;

  static void loadRevenueSettings();
  /// Lists of ten-thousandths. A piece that is no integer ends the parse.
  static void parThresholdTroas(std::string_view data);
  static void parThresholdTop(std::string_view data);
  static void checkGroupTier(std::string_view countrycode);

  static void logEventAdsPaidAdmob(Text placement, Text adformat, Text adSource, Text adunitId, int64_t vaMicros,
                                   int64_t originVaM, Text currencyCode);
  // These three take US dollars.
  static void logEventAdsPaidFb(Text placement, Text adformat, Text adunitId, double revenue);
  static void logEventAdsPaidMax(Text placement, Text adformat, Text adSource, Text adunitId, double revenue,
                                 Text adUnitIdentifier, Text countrycode);
  static void logEventAdsPaidIron(Text placement, Text adformat, Text adSource, Text adunitId, double revenue,
                                  Text countrycode);

  /// Adds to the running sum of network 1 to 4, and answers the total of all four, which at the threshold start again.
  static double calculatorDaily4Troas(int typeAd, double newrevenue);
  static EventParams getParamAdrevenue(Text adPlatform, Text adSource, Text adunitId, Text adformat, double revenue,
                                       Text currency);
  static void logEventAdsPaid(const EventParams& paramspaid, double ltv, double newVa);
  static void logEventTroasAdrevenue(double ltv);
  static void logCustomTcpa(float preva, float currVa);

  // The short names that the events carry.
  static std::string getAdformatAdmob(int typeAds);
  static std::string getAdsourceAdmob(std::optional<std::string_view> source);
  static std::string getAdsourceMax(std::optional<std::string_view> source);
  static std::string getAdsourceIron(std::optional<std::string_view> source);
};

} // namespace brixo
