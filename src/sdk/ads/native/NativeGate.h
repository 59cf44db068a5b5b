#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Decides whether native placements may be served.
class NativeGate : public Collaborator {
public:
  using Collaborator::Collaborator;

  bool allowsSlot(std::string_view placement, bool stillShowWhenRmAd, int dfShow);
  void loadNative(bool stillShowWhenRmAd);
  /// The adapter for a rectangle native ad; null when it may not show or none serves it.
  AdsBase* rectangleSource(const std::string& placement);

  bool isShowNatie = false;
};

} // namespace brixo
