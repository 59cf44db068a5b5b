#pragma once

#include <cstdint>
#include <string>

#include "sdk/networks/audio/BaseAdAudio.h"

namespace brixo {

/// Odeeo's unit. This product ships without the network, so it never shows.
class OdeeoAd : public BaseAdAudio {
public:
  void onAwake() override { typeAdAudio = AdAudioType::Odeeo; }
  BaseAdAudio* show(int, int, int) override;
  BaseAdAudio* show(Ref<Canvas>, Ref<Box>) override;
  BaseAdAudio* updatePos(Ref<Canvas>, Ref<Box>) override { return this; }
  void hideAds() override;

  // For the network to call.
  void OnInitializationSuccess();
  void OnInitializationFailed(int errorCode, const std::string& message);

  bool isCreateAd = false, isAdOk = false, isInit = false;
  int stateShowAd = 0;
  int64_t tShowAds = 0;
  std::string memiABTCv2String;
};

} // namespace brixo
