#pragma once

#include "sdk/networks/billboard/AdSurface.h"

namespace brixo {

/// One face of a billboard. Each operation skips what the face lacks.
struct BaseAdInfo {
  static constexpr auto fields() {
    return Fields{FIELD(mesh), FIELD(defaultMesh), FIELD(isLoadDefault), FIELD(isAdLoaded), FIELD(defaultScaleFace)};
  }

  /// Switches the surface of the face's parent.
  void showFrame(bool isShown) const { switchParentOf(mesh, isShown); }
  void hideDefault(bool isHide) const;
  /// Scales the face's parent, from the scale that it had at first.
  void rescale(Vec2 scale);

  Ref<AdSurface> mesh;
  /// Shows while there is no ad.
  Ref<AdSurface> defaultMesh;
  bool isLoadDefault = false, isAdLoaded = false;
  /// Zero until it has been taken.
  Vec3 defaultScaleFace;

private:
  static void switchParentOf(const Ref<AdSurface>& face, bool isOn);
};

using GoogleInfo = BaseAdInfo;
using AdInMoInfo = BaseAdInfo;
using GadsmeInfo = BaseAdInfo;
using BidstackInfo = BaseAdInfo;

} // namespace brixo
