/*
 * Finds the record of a placement in the dictionary of its format. The formats without an is4Show
 * choice use lookUp, which knows only the name and one default. The interstitial formats go
 * through lookUpInterstitial, which adds a default for chained names and, for a show, a search for
 * any loaded record. The getters hand out shared records, so a change made through one is seen by
 * every holder.
 */
#include "sdk/ads/adapter/PlacementBook.h"

#include "sdk/ads/PlacementName.h"

namespace brixo {
namespace {

template <class Record>
std::shared_ptr<Record> lookUp(const Placements<Record>& dic, std::string_view name, std::string_view fallback) {
  return dic.valueOr(name, dic.valueOr(fallback, nullptr));
}

FullRecord lookUpInterstitial(const Placements<AdPlacementFull>& dic, std::string_view name, bool is4Show) {
  // "full_2_win" falls back to PLFull2Default only when the dictionary has that entry; otherwise
  // it ends at PLFullDefault, like an unchained name.
  const bool isChained = name.starts_with("full_2_") && dic.contains(PlacementBook::PLFull2Default);
  FullRecord found = lookUp(dic, name, isChained ? PlacementBook::PLFull2Default : PlacementBook::PLFullDefault);
  if (!is4Show || (found && found->isloaded)) return found;
  // Reached with a missing record as well as with one that is not loaded. Each loaded record
  // replaces the one before, so of loaded, empty, loaded the third is returned. When none is
  // loaded, the result is still the unloaded record or null, which is why loadedState tests for
  // both.
  for (const auto& [key, record] : dic) {
    if (record->isloaded) found = record;
  }
  return found;
}

} // namespace

template <class Record>
std::shared_ptr<Record> PlacementBook::makeRecord() {
  return std::make_shared<Record>();
}
// The template's body is in this source file, so a further kind of record needs its own line here,
// or its callers do not link.
template std::shared_ptr<AdPlacementBanner> PlacementBook::makeRecord();
template std::shared_ptr<AdPlacementNative> PlacementBook::makeRecord();
template std::shared_ptr<AdPlacementFull> PlacementBook::makeRecord();

FullRecord PlacementBook::getPlOpenAd(std::string_view pl) const {
  return lookUp(dicPLOpenAd, placementName::converted("full_", "openad_", pl), PLOpenDefault);
}

BannerRecord PlacementBook::getPlBanner(std::string_view pl, int type) const {
  if (type == 0) return lookUp(dicPLBanner, pl, PLBnDefault);
  return type == 1 ? lookUp(dicPLCl, pl, PLClDefault) : lookUp(dicPLRect, pl, PLRectDefault);
}

NativeRecord PlacementBook::getPlBnNt(std::string_view pl) const { return lookUp(dicPLBnNt, pl, PLBnDefault); }
NativeRecord PlacementBook::getPlNt(std::string_view pl) const { return lookUp(dicPLNative, pl, PLNtDefault); }
NativeRecord PlacementBook::getPlNtCl(std::string_view pl) const { return lookUp(dicPLNativeCl, pl, PLClDefault); }
NativeRecord PlacementBook::getPlRectNt(std::string_view pl) const { return lookUp(dicPLRectNt, pl, PLRectNtDefault); }
FullRecord PlacementBook::getPlNtPgFull(std::string_view pl) const { return lookUp(dicPLNtPgFull, pl, PLFullDefault); }
FullRecord PlacementBook::getPlGift(std::string_view pl) const { return lookUp(dicPLGift, pl, PLGiftDefault); }
FullRecord PlacementBook::getPlNtGift(std::string_view pl) const { return lookUp(dicPLNtGift, pl, PLGiftDefault); }

FullRecord PlacementBook::getPlFull(std::string_view pl, bool is4Show) const {
  return lookUpInterstitial(dicPLFull, pl, is4Show);
}

FullRecord PlacementBook::getPlNtFull(std::string_view pl, bool is4Show) const {
  return lookUpInterstitial(dicPLNtFull, placementName::full(pl), is4Show);
}

FullRecord PlacementBook::getPlNtIcFull(std::string_view pl, bool is4Show) const {
  return lookUpInterstitial(dicPLNtIcFull, placementName::full(pl), is4Show);
}

FullRecord PlacementBook::getPlFullRwInter(std::string_view pl, bool is4Show) const {
  return lookUpInterstitial(dicPLFullRwInter, pl, is4Show);
}

FullRecord PlacementBook::getPlFullRwRw(std::string_view pl, bool is4Show) const {
  return lookUpInterstitial(dicPLFullRwRw, pl, is4Show);
}

} // namespace brixo
