/*
 * Fills Audiomob's place among the units: both shows only log and answer null, and hiding resets
 * the state and hides eventSys if it is set.
 */
#include "sdk/networks/audio/AudiomobAd.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "sdk/networks/audio/AdAudioHelper.h"

namespace brixo {

REGISTER_COMPONENT(AudiomobAd);

BaseAdAudio* AudiomobAd::show(Ref<Canvas>, Ref<Box>) {
  logLine("corvelkit: adau AudiomobAd show1");
  return nullptr;
}

BaseAdAudio* AudiomobAd::show(int, int, int) {
  logLine("corvelkit: adau AudiomobAd show2");
  return nullptr;
}

void AudiomobAd::hideAds() {
  stateShowAd = 0;
  if (eventSys) eventSys->hide();
}

bool AudiomobAd::isShow() const {
  const AdAudioHelper* helper = AdAudioHelper::Find();
  // Without a helper there is no limit to read, so the answer is false. With a limit of 3, a count
  // of 2 passes and 3 does not.
  return helper && CountShow < helper->CfCountShowAudioMob;
}

} // namespace brixo
