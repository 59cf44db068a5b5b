/*
 * Maps AdMob's format numbers, and the source names that each mediator reports, to the short names
 * in the events. The three source methods share one word table and differ only in which of its
 * rows they may use.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "sdk/analytics/AdRevenue.h"

namespace brixo {
namespace {

// Bits, so that one row can be known to several mediators.
enum Mediator { Admob = 1, Max = 2, Iron = 4 };

struct SourceName {
  std::string_view word, name;
  int knownTo = Admob | Max | Iron;
};

/// The first word that a source contains decides.
constexpr SourceName sourceNames[] = {
    {"pangle", "pangle"},         {"applovin", "applovin"},
    {"chartboost", "chartboost"}, {"facebook", "facebook"},
    {"fyber", "fyber"},           {"dt exchange", "fyber", Max},
    {"mytarget", "mytarget"},     {"vk ad network", "mytarget", Max},
    {"unity", "unity"},           {"vungle", "vungle"},
    {"liftoff", "vungle", Max},   {"ironsource", "ironsource"},
    {"mintegral", "mintegral"},   {"google ad manager", "gam"},
    {"admob", "admob"},           {"bigo", "bigo", Max | Iron},
    {"bıgo", "bigo", Max | Iron},
};

// An absent source gets a name of its own. With Max, a source that contains "liftoff" becomes
// "vungle"; AdMob skips that row, so there the lowered text comes back as it is unless another row
// fits.
std::string shortName(std::optional<std::string_view> source, Mediator mediator) {
  if (!source) return "adsource_null";
  std::string lowered = text::lower(*source);
  for (const auto& [word, name, knownTo] : sourceNames) {
    if ((knownTo & mediator) != 0 && text::contains(lowered, word)) return std::string(name);
  }
  return lowered;
}

} // namespace

std::string AdRevenue::getAdformatAdmob(int typeAds) {
  static constexpr const char* names[] = {
      "banner",        "banner_collapse",       "banner_rect",   "native_full", "interstitial",
      "rewarded",      "native_collapse",       "openad",        "native_rect", "native_full",
      "native_banner", "rewarded_interstitial", "native_custome"};
  // A number outside the table keeps its value in the name: 13 gives "unknow_13".
  return typeAds >= 0 && typeAds < std::ssize(names) ? names[typeAds] : fmt::format("unknow_{}", typeAds);
}

std::string AdRevenue::getAdsourceAdmob(std::optional<std::string_view> source) { return shortName(source, Admob); }
std::string AdRevenue::getAdsourceMax(std::optional<std::string_view> source) { return shortName(source, Max); }
std::string AdRevenue::getAdsourceIron(std::optional<std::string_view> source) { return shortName(source, Iron); }

} // namespace brixo
