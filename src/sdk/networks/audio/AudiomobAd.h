#pragma once

#include <cstdint>

#include "sdk/networks/audio/BaseAdAudio.h"

namespace brixo {

/// Audiomob's unit. This product ships without the network, so it never shows.
class AudiomobAd : public BaseAdAudio {
public:
  static constexpr auto fields() {
    return BaseAdAudio::fields() + Fields{FIELD(cvCurrAd), FIELD(mediumRectangleBanner), FIELD(eventSys)};
  }

  void onAwake() override { typeAdAudio = AdAudioType::Audiomob; }
  BaseAdAudio* show(int, int, int) override;
  BaseAdAudio* show(Ref<Canvas>, Ref<Box>) override;
  void hideAds() override;
  bool isShow() const override;

  /// Its shows in this run.
  static inline int CountShow = 0;
  int stateShowAd = 0;
  bool isAdOk = false, adRequested = false, adPauseState = false;
  int64_t tShowAds = 0;
  Ref<Canvas> cvCurrAd;
  Ref<Box> mediumRectangleBanner;
  /// Takes the banner's input.
  Ref<Node> eventSys;
};

} // namespace brixo
