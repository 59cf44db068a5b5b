#pragma once

#include <string>

#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"

namespace brixo {

enum class AdAudioType { Odeeo, Audiomob };

/// The unit of one network of audio ads: a short sound with a small banner.
class BaseAdAudio : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(typeAdAudio), FIELD(canvas), FIELD(rect)}; }

  // `AdAudioHelper` calls these; the scene's own hooks are no part of it.
  virtual void onAwake() = 0;
  virtual void onHelperStart() {}
  virtual void onShowCmpNative() {}
  virtual void onCMPOK(const std::string& /*iABTCv2String*/) {}
  virtual void onHelperUpdate() {}

  // Each answers the unit that shows, or null.
  virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
  virtual BaseAdAudio* show(Ref<Canvas> onCanvas, Ref<Box> inRect) = 0;
  virtual BaseAdAudio* updatePos(Ref<Canvas>, Ref<Box>) { return nullptr; }
  virtual void hideAds() = 0;
  virtual void close() {}
  /// Whether it may show now.
  virtual bool isShow() const { return true; }

  AdAudioType typeAdAudio{};

protected:
  /// Where the banner goes.
  Ref<Canvas> canvas;
  Ref<Box> rect;
};

} // namespace brixo
