/*
 * Writes paid ad impressions to the log and turns the ad networks' format numbers and source names
 * into the short names used in reports. The two paid methods format their arguments as they come,
 * apart from the lowered format and the computed share for Max. The source lookups for Admob and
 * Max share one table and differ only in the rows they may use.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo {
namespace {

// `word` is looked for anywhere in the lowered source, and `name` is the answer. A row with
// `knownToAdmob` false is passed over when the source comes from Admob.
struct SourceName {
  std::string_view word, name;
  bool knownToAdmob = true;
};

// The first matching row wins, so order counts when a source contains two of the words. The words
// must be in lower case. The last row is spelled with a dotless ı, which a search for "bigo" does
// not find.
constexpr SourceName sourceNames[] = {
    {"pangle", "pangle"},         {"applovin", "applovin"},
    {"chartboost", "chartboost"}, {"facebook", "facebook"},
    {"fyber", "fyber"},           {"dt exchange", "fyber", false},
    {"mytarget", "mytarget"},     {"vk ad network", "mytarget", false},
    {"unity", "unity"},           {"vungle", "vungle"},
    {"liftoff", "vungle", false}, {"ironsource", "ironsource"},
    {"mintegral", "mintegral"},   {"google ad manager", "gam"},
    {"admob", "admob"},           {"bigo", "bigo", false},
    {"bıgo", "bigo", false},
};

// "Liftoff Monetize" gives "vungle" for Max, but for Admob that row is skipped and the lowered
// "liftoff monetize" comes back. A source that fits no row is answered the same way, in lower
// case.
std::string shortName(std::string_view source, bool forAdmob) {
  const std::string lowered = text::lower(source);
  for (const auto& [word, name, knownToAdmob] : sourceNames) {
    if ((knownToAdmob || !forAdmob) && text::contains(lowered, word)) return std::string(name);
  }
  return lowered;
}

} // namespace

void FIRhelper::logEventAdsPaidAdmob(const std::string& placement, const std::string& adformat,
                                     const std::string& adSource, const std::string& adunitId, int64_t vaMicros,
                                     int64_t originVaM, const std::string& currencyCode) {
  logLine(
      "corvelkit: fir logEventAdsPaidAdmob placement={0} adformat={1} adsource={2} adunitId={3} perpost={4} "
      "vaMicros={5} originMicros={6}, currencyCode={7}",
      placement, adformat, adSource, adunitId, perPostAdVa, vaMicros, originVaM, currencyCode);
}

void FIRhelper::logEventAdsPaidMax(const std::string& placement, const std::string& adformat,
                                   const std::string& adSource, const std::string& adunitId, double revenue,
                                   const std::string& adUnitIdentifier, const std::string& countrycode) {
  // The posted value is the share of the revenue in percent: with perPostAdVa at 50, a revenue of
  // 0.02 is written as 0.01, next to the full 0.02.
  logLine(
      "corvelkit: fir logEventAdsPaidMax placement={0} adformat={1} adsource={2} adunitId={3} postValue={4} adva={5} "
      "adUnitIdentifier={6} countrycode={7}",
      placement, text::lower(adformat), adSource, adunitId, text::shortest(perPostAdVa * revenue / 100),
      text::shortest(revenue), adUnitIdentifier, countrycode);
}

// The number is the position in the table, so entries must keep their places; 3 and 9 both give
// "native_full". Valid numbers run from 0 to 12, and 13 gives "unknow_13".
std::string FIRhelper::getAdformatAdmob(int typeAds) {
  static constexpr const char* names[] = {
      "banner",        "banner_collapse",       "banner_rect",   "native_full", "interstitial",
      "rewarded",      "native_collapse",       "openad",        "native_rect", "native_full",
      "native_banner", "rewarded_interstitial", "native_custome"};
  return typeAds >= 0 && typeAds < std::ssize(names) ? names[typeAds] : fmt::format("unknow_{}", typeAds);
}

std::string FIRhelper::getAdsourceAdmob(std::string_view source) { return shortName(source, true); }
std::string FIRhelper::getAdsourceMax(std::string_view source) { return shortName(source, false); }

} // namespace brixo
