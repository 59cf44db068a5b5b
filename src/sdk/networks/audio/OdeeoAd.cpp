/*
 * Both show overloads log and return null, so a caller gets no unit to place. The initialization
 * callbacks keep isInit in step with the last result reported.
 */
#include "sdk/networks/audio/OdeeoAd.h"

#include "base/Log.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(OdeeoAd);

BaseAdAudio* OdeeoAd::show(Ref<Canvas>, Ref<Box>) {
  logLine("corvelkit: adau Odeeo show1");
  return nullptr;
}

BaseAdAudio* OdeeoAd::show(int, int, int) {
  logLine("corvelkit: adau Odeeo show2");
  return nullptr;
}

// Hiding needs no earlier show; it also puts stateShowAd back to 0.
void OdeeoAd::hideAds() {
  node().hide();
  stateShowAd = 0;
}

void OdeeoAd::OnInitializationSuccess() {
  logLine("corvelkit: adau Odeeo OnInitializationSuccess");
  isInit = true;
}

void OdeeoAd::OnInitializationFailed(int errorCode, const std::string& message) {
  logLine("corvelkit: adau Odeeo OnInitializationFailed={}, msg={}", errorCode, message);
  isInit = false;
}

} // namespace brixo
