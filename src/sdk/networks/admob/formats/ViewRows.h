#pragma once

#include "sdk/networks/admob/formats/FormatRow.h"

namespace brixo {

/// Where an ad that shares the screen is to lie. Each format takes some of it.
struct ViewTerms {
  int pos = 0, width = 0, maxH = 0;
  float dx = 0, dy = 0;
  /// The size of a rectangle.
  float freeWidth = 0, freeHeight = 0;
  int orien = 0;
  bool highP = false;
};

/// A format that shares the screen with the game, and keeps its ad while it is hidden.
struct ViewRow {
  /// What it is to the controller's banner waterfall. A step of it is not loaded again while it is loaded, obeys the
  /// high-priority stop, and takes the place of the other banners.
  enum class Role { None, BannerStep, NativeBannerStep };
  enum class Reload {
    /// It neither starts its clock nor stamps its units.
    Never,
    /// The plugin refreshes it.
    ByPlugin,
    /// By its clock, and when an old ad is shown.
    WhenOld
  };

  FormatRow format;
  ViewRecord (*lookUp)(const AdsBase&, std::string_view pl);
  void (*show)(const AdmobHost&, const std::string& placement, const ViewTerms&);
  void (AdsAdmobMyIF::*hide)();
  Role role = Role::None;
  AdmobState::Clock clock;
  Reload reload;
  bool isNative = false;
};

namespace admobRows {

extern const ViewRow banner, collapsible, rectangle, nativeBanner, nativeRectangle;
extern const FormatRow nativeCollapsible;

} // namespace admobRows
} // namespace brixo
