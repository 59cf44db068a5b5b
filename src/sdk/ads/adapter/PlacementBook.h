#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "sdk/ads/adapter/AdPlacement.h"
#include "sdk/ads/adapter/UnitLine.h"

namespace brixo {

template <class Record>
using Placements = OrderedMap<std::string, std::shared_ptr<Record>>;

/// An adapter's placements, format by format. A lookup tries the name, then the format's default, and may answer null.
/// With `is4Show`, the last loaded placement stands in for one that is not loaded.
class PlacementBook {
public:
  static inline const std::string PLOpenDefault = "openad_default", PLFullSplash = "full_splash",
                                  PLFullResume = "full_resume", PLBnDefault = "bn_default", PLClDefault = "cl_default",
                                  PLRectDefault = "rect_default", PLNtDefault = "nt_default",
                                  PLRectNtDefault = "rectnt_default", PLFullDefault = "full_default",
                                  PLFull2Default = "full_2_default", PLGiftDefault = "gift_default";

  FullRecord getPlOpenAd(std::string_view pl) const;
  /// `type` is 0 for a banner, 1 for a collapsible one, and anything else for a rectangle.
  BannerRecord getPlBanner(std::string_view pl, int type) const;
  NativeRecord getPlBnNt(std::string_view pl) const;
  NativeRecord getPlNt(std::string_view pl) const;
  NativeRecord getPlNtCl(std::string_view pl) const;
  NativeRecord getPlRectNt(std::string_view pl) const;
  FullRecord getPlFull(std::string_view pl, bool is4Show) const;
  FullRecord getPlNtFull(std::string_view pl, bool is4Show) const;
  FullRecord getPlNtIcFull(std::string_view pl, bool is4Show) const;
  FullRecord getPlNtPgFull(std::string_view pl) const;
  FullRecord getPlFullRwInter(std::string_view pl, bool is4Show) const;
  FullRecord getPlFullRwRw(std::string_view pl, bool is4Show) const;
  FullRecord getPlGift(std::string_view pl) const;
  FullRecord getPlNtGift(std::string_view pl) const;

  /// Adds or updates the placements of one UnitLine. With `isReplaceIds` its units go first; otherwise new ones go
  /// last. A bad high-floor index throws text::NumberError and changes nothing.
  template <class Record>
  static void addAdPlacement(Placements<Record>& dic, std::string_view data, bool isReplaceIds) {
    const auto line = UnitLine::parse(data);
    if (!line) return;
    for (const std::string& name : line->names) {
      AdECPMs& units = recordNamed(dic, name)->adECPM;
      units.idxHighPriority = line->idxHighPriority;
      isReplaceIds ? units.rebuild(line->units, ';') : units.listFromDstring(line->units, ';');
    }
  }

  /// The record of exactly this name, which is made when it is missing.
  template <class Record>
  static std::shared_ptr<Record> recordNamed(Placements<Record>& dic, const std::string& name) {
    if (!dic.contains(name)) dic.set(name, makeRecord<Record>())->placement = name;
    return dic.at(name);
  }

  /// For a network with one placement to a format: the dictionary then holds only a new record of these units.
  template <class Record>
  static void setOnlyPlacement(Placements<Record>& dic, const std::string& name, std::string_view units) {
    dic.clear();
    recordNamed(dic, name)->adECPM.listFromDstring(units, ';');
  }

  /// A new empty record. Made in one place for each kind, so that callers deep inside visitors do not each make the
  /// shared block's code, which one compiler then leaves out.
  template <class Record>
  static std::shared_ptr<Record> makeRecord();

  Placements<AdPlacementBanner> dicPLBanner, dicPLCl, dicPLRect;
  Placements<AdPlacementNative> dicPLNative, dicPLBnNt, dicPLNativeCl, dicPLRectNt;
  Placements<AdPlacementFull> dicPLOpenAd, dicPLNtFull, dicPLNtIcFull, dicPLNtPgFull, dicPLFull, dicPLFullRwInter,
      dicPLFullRwRw, dicPLGift, dicPLNtGift;
};

} // namespace brixo
