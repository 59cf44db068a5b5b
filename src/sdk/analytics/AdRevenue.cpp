/*
 * Turns the value of a paid ad impression into reports for the attribution and analytics services.
 * The four entry points scale the value by perPostAdVa, drop it if it cannot be counted, and pass
 * it on to attribution, which a setting can turn off for AdMob, and to count. From there it enters
 * two stored sums: a running one that starts again at its threshold, and a lifetime one that
 * triggers an event at each of five marks. loadRevenueSettings has to come before checkGroupTier,
 * since it overwrites the threshold that the latter may pick by country.
 */
#include "sdk/analytics/AdRevenue.h"

#include <cmath>
#include <limits>
#include <span>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo {
namespace {

using enum AFMediationNetwork;

constexpr std::string_view GroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
constexpr std::string_view GroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";
constexpr std::string_view lifetimeKey = "mem_tcpa_ltv_top";
/// By revenue type, from 1.
constexpr std::array sumKeys{"mem_paid_admob_ltv", "mem_paid_fb_ltv", "mem_paid_max_ltv", "mem_paid_iron_ltv"};
// Runs parallel to AdTopThreshold, so the two need the same order and length.
constexpr std::array topEvents{"AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent", "AdLTV_OnDay_Top30Peercent",
                               "AdLTV_OnDay_Top20Peercent", "AdLTV_OnDay_Top10Peercent"};

struct Network {
  int revenueType;
  const char* platform;
  AFMediationNetwork mediation;
  /// It may serve AdMob's ads.
  bool mediatesGoogle = false;
};

constexpr Network admob{1, "admob", GoogleAdMob};
constexpr Network facebook{2, "facebook", Custom};
constexpr Network max{3, "AppLovin", ApplovinMax, true};
constexpr Network iron{4, "ironSource", IronSource, true};

void attribute(const Network& network, const AdImpression& ad) {
  AppsFlyerHelperScript::logAdRevenue(network.mediation, ad);
  const bool isGoogles = text::contains(ad.adSource, "google") || text::contains(ad.adSource, "admob");
  // An ad of Google's that came through a mediating network is sent a second time under AdMob if
  // the setting is 1; the first record stays.
  if (network.mediatesGoogle && isGoogles && AdRevenue::isLogAdmobRevenueAppsFlyerinMe == 1) {
    AppsFlyerHelperScript::logAdRevenue(GoogleAdMob, ad);
  }
}

void count(const Network& network, const AdImpression& ad, double increment) {
  // This comes first because it yields the total that logEventAdsPaid holds against the threshold.
  // By then the stored sums may already be back at zero.
  const double ltv = AdRevenue::calculatorDaily4Troas(network.revenueType, ad.revenue);
  AdRevenue::logEventAdsPaid(
      AdRevenue::getParamAdrevenue(network.platform, ad.adSource, ad.adunitId, ad.adformat, ad.revenue, ad.currency),
      ltv, increment);
}

/// A network's value that is negative, not a number, or beyond what the sums can hold would spoil them for good. The
/// network's own value is judged as well as the posted one, which a negative percentage would turn positive.
bool isCountable(std::string_view operation, double reported, double posted) {
  // The sums are stored as floats, so that type's largest value is the limit. If the lifetime sum
  // is already not finite, only the posted value is tested. A NaN fails the comparisons and is
  // dropped as well.
  constexpr double most = std::numeric_limits<float>::max();
  const double lifetime = prefs().getFloat(lifetimeKey);
  const bool fits = posted <= most && !(std::isfinite(lifetime) && lifetime + posted > most);
  if (reported >= 0 && posted >= 0 && fits) return true;
  logLine("corvelkit: fir {0} dropped the value {1}", operation, text::shortest(reported));
  return false;
}

void report(const Network& network, const AdImpression& ad) {
  attribute(network, ad);
  count(network, ad, ad.revenue);
}

double posted(double revenue) { return AdRevenue::perPostAdVa * revenue / 100; }

/// Answers whether all of them were read.
bool parseThresholds(std::string_view data, std::span<float> thresholds) {
  const auto pieces = text::splitNonEmpty(data, ",");
  // A list that is too short changes nothing, and surplus pieces are ignored. Values are written
  // as they are read, so those before a bad piece stay changed: "1000,x,10" replaces only the
  // first threshold, with 0.1.
  if (pieces.size() < thresholds.size()) return false;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    const auto value = text::toInt(pieces[i]);
    if (!value) return false;
    thresholds[i] = static_cast<float>(*value) / 10000;
  }
  return true;
}

} // namespace

void AdRevenue::loadRevenueSettings() {
  constexpr int usualDivisor = 1'000'000'000;
  isLogAdmobRevenueAppsFlyer = prefs().getInt("is_log_admob_va2af", 1);
  isLogAdmobRevenueAppsFlyerinMe = prefs().getInt("is_log_admob_va2af_me");
  perPostAdsNtSplash = prefs().getFloat("cf_post_ad_ntsplash", 1);
  perPostAdsNtFull2 = prefs().getFloat("cf_post_ad_ntfull2", 1);
  const int divisor = prefs().getInt("ad_va_divide");
  // The divisor must be positive, since AdMob's values are divided by it; for zero or less the
  // usual one stands in.
  AdmobRevenewDivide = divisor > 0 ? divisor : usualDivisor;
  ValueDailyAdRevenew = static_cast<float>(prefs().getInt("cf_threshold_troas", 40)) / 10000;
  parThresholdTroas(prefs().getText("cf_threshold_troasgr", "1000,40,10"));
  parThresholdTop(prefs().getText("cf_threshold_top", "470,660,920,1350,2340"));
}

void AdRevenue::parThresholdTroas(std::string_view data) {
  if (parseThresholds(data, TroasTier)) logLine("corvelkit: fir parThresholdGroup data={}", data);
}

void AdRevenue::parThresholdTop(std::string_view data) {
  if (parseThresholds(data, AdTopThreshold)) logLine("corvelkit: fir parThresholdTop data={}", data);
}

void AdRevenue::checkGroupTier(std::string_view countrycode) {
  const std::string code = text::upper(countrycode);
  // Commas on both sides make only a whole code match: "us" becomes ",US," and gives tier 0. A
  // country in neither list, or an empty code, gives tier 2.
  const std::string item = "," + code + ",";
  IdxTier = text::contains(GroupTier1Code, item) ? 0 : text::contains(GroupTier2Code, item) ? 1 : 2;
  // A positive value from the settings outranks the tier's and is taken over by
  // loadRevenueSettings, so only the tier index changes here.
  if (prefs().getInt("cf_threshold_troas") > 0) {
    return logLine("corvelkit: fir check troas has va from remote IdxTroasTier={0} countrycode={1}", IdxTier, code);
  }
  ValueDailyAdRevenew = TroasTier[IdxTier];
  logLine("corvelkit: fir check troas get from group IdxTroasTier={0} countrycode={1}", IdxTier, code);
}

void AdRevenue::logEventAdsPaidAdmob(Text placement, Text adformat, Text adSource, Text adunitId, int64_t vaMicros,
                                     int64_t originVaM, Text currencyCode) {
  logLine(
      "corvelkit: fir logEventAdsPaidAdmob placement={0} adformat={1} adsource={2} adunitId={3} perpost={4} vaMicros={5} originMicros={6}, currencyCode={7}",
      placement, adformat, adSource, adunitId, perPostAdVa, vaMicros, originVaM, currencyCode);
  // Wide enough that no value and percentage overflow it.
  const __int128 units = static_cast<__int128>(vaMicros) * perPostAdVa / 100;
  // The percentage was applied in whole units, so fractions of a unit are cut off. At 50 percent
  // and a divisor of 1,000,000,000, a value of 12,000,000 becomes 6,000,000 units and then 0.006.
  const double value = static_cast<double>(units) / static_cast<double>(AdmobRevenewDivide);
  if (!isCountable("logEventAdsPaidAdmob", static_cast<double>(vaMicros), value)) return;
  const AdImpression ad{placement, adSource, adformat, adunitId, "", value, currencyCode};
  // The setting concerns attribution alone; the impression is counted in any case.
  isLogAdmobRevenueAppsFlyer == 1 ? attribute(admob, ad)
                                  : logLine("corvelkit: fir logEventAdsPaidAdmob not post to AF");
  count(admob, ad, static_cast<float>(units) / static_cast<float>(AdmobRevenewDivide));
}

void AdRevenue::logEventAdsPaidFb(Text placement, Text adformat, Text adunitId, double revenue) {
  const AdImpression ad{placement, "facebook", text::lower(adformat), adunitId, "", posted(revenue)};
  logLine("corvelkit: fir logEventAdsPaidFb placement={0} adformat={1} adunitId={2} postValue={3} adva={4}", placement,
          ad.adformat, adunitId, text::shortest(ad.revenue), text::shortest(revenue));
  if (isCountable("logEventAdsPaidFb", revenue, ad.revenue)) report(facebook, ad);
}

void AdRevenue::logEventAdsPaidMax(Text placement, Text adformat, Text adSource, Text adunitId, double revenue,
                                   Text adUnitIdentifier, Text countrycode) {
  const AdImpression ad{placement, adSource, text::lower(adformat), adunitId, countrycode, posted(revenue)};
  logLine(
      "corvelkit: fir logEventAdsPaidMax placement={0} adformat={1} adsource={2} adunitId={3} postValue={4} adva={5} adUnitIdentifier={6} countrycode={7}",
      placement, ad.adformat, adSource, adunitId, text::shortest(ad.revenue), text::shortest(revenue), adUnitIdentifier,
      countrycode);
  if (isCountable("logEventAdsPaidMax", revenue, ad.revenue)) report(max, ad);
}

void AdRevenue::logEventAdsPaidIron(Text placement, Text adformat, Text adSource, Text adunitId, double revenue,
                                    Text countrycode) {
  const AdImpression ad{placement, adSource, adformat, adunitId, countrycode, posted(revenue)};
  logLine(
      "corvelkit: fir logEventAdsPaidIron placement={0} adformat={1} adsource={2} adunitId={3} postValue={4} adva={5}, countrycode={6}",
      placement, adformat, adSource, adunitId, text::shortest(ad.revenue), text::shortest(revenue), countrycode);
  if (isCountable("logEventAdsPaidIron", revenue, ad.revenue)) report(iron, ad);
}

// Example with a threshold of 0.04: stored sums of 0.01 for AdMob and 0.02 for AppLovin and a new
// 0.005 from AppLovin total 0.035, and AppLovin's sum becomes 0.025. Another 0.01 makes 0.045, so
// all four sums are set to zero and 0.045 is answered; the excess is not carried over.
double AdRevenue::calculatorDaily4Troas(int typeAd, double newrevenue) {
  std::array<double, sumKeys.size()> sums{};
  std::ranges::transform(sumKeys, sums.begin(), [](const char* key) { return prefs().getFloat(key); });
  if (sums[0] >= 1) sums[0] /= static_cast<double>(AdmobRevenewDivide); // older versions kept the plugin's units
  const double total = sums[0] + newrevenue + sums[1] + sums[2] + sums[3];
  if (total >= ValueDailyAdRevenew) {
    for (const Network& network : {max, admob, iron, facebook}) prefs().setFloat(sumKeys[network.revenueType - 1], 0);
  } else {
    // Only this network's sum is written. A type outside 1 to 4 makes at() throw instead of
    // reaching beyond the array.
    prefs().setFloat(sumKeys.at(typeAd - 1), static_cast<float>(sums.at(typeAd - 1) + newrevenue));
  }
  return total;
}

EventParams AdRevenue::getParamAdrevenue(Text adPlatform, Text adSource, Text adunitId, Text adformat, double revenue,
                                         Text currency) {
  return {{"ad_platform", adPlatform}, {"ad_format", adformat}, {"ad_source", adSource},
          {"ad_unit_name", adunitId},  {"value", revenue},      {"currency", currency}};
}

void AdRevenue::logEventAdsPaid(const EventParams& paramspaid, double ltv, double newVa) {
  FIRhelper::logEvent("ad_impression", paramspaid);
  // The same test as in calculatorDaily4Troas, which has just reset the sums if it holds, so each
  // round of the sum is reported once.
  if (ltv >= ValueDailyAdRevenew) logEventTroasAdrevenue(ltv);
  const float before = prefs().getFloat(lifetimeKey);
  const float after = before + static_cast<float>(newVa);
  prefs().setFloat(lifetimeKey, after);
  logCustomTcpa(before, after);
}

void AdRevenue::logEventTroasAdrevenue(double ltv) {
  const EventParams params{{"value", ltv}, {"currency", "USD"}};
  FIRhelper::logEvent("Daily_Ads_Revenue", params);
  FIRhelper::logEvent(fmt::format("Daily_Ads_Revenue_{}", IdxTier + 1), params);
}

void AdRevenue::logCustomTcpa(float preva, float currVa) {
  for (size_t i = 0; i < topEvents.size(); ++i) {
    // Strict below and inclusive above, so a rising sum reports each mark once, even if it lands
    // right on it. One impression can pass several: from 0.05 to 0.1, with marks of 0.047, 0.066,
    // 0.097, 0.135 and 0.234, the second and third events go out.
    if (!(preva < AdTopThreshold[i] && AdTopThreshold[i] <= currVa)) continue;
    FIRhelper::logEvent(topEvents[i], {{"value", AdTopThreshold[i]}, {"currency", "USD"}});
    AppsFlyerHelperScript::logEvent(topEvents[i]);
  }
}

} // namespace brixo
