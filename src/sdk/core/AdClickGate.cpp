#include "sdk/core/AdClickGate.h"

#include "base/Log.h"
#include "engine/time/Scheduler.h"

namespace brixo {

AdClickGate& adClickGate() {
  static AdClickGate gate(2.5f, "corvelkit: sdkmanager");
  return gate;
}

void AdClickGate::onClickAd() {
  isClickAd = true;
  statusClickAd = 1;
  isAlowShowAppOpenAd = false;
  scheduler().after(lifetime_, linkWait_, [this] { giveUpOnLink(); });
}

void AdClickGate::onPause(bool paused) {
  if (!isClickAd || (paused && statusClickAd != 1)) return;
  statusClickAd = 0;
  if (paused) return log("ad click openLink");
  isClickAd = false;
  log("ad click return");
  scheduler().after(lifetime_, 0.35f, [this] { allowAfterLink(); });
}

void AdClickGate::giveUpOnLink() {
  if (statusClickAd != 1) return;
  statusClickAd = 0;
  isClickAd = false;
  isAlowShowAppOpenAd = true;
  log("ad click but not openLink");
}

void AdClickGate::allowAfterLink() {
  isAlowShowAppOpenAd = true;
  log("set allow openad after open link");
}

void AdClickGate::log(std::string_view line) const {
  if (!logPrefix_.empty()) logLine("{} {}", logPrefix_, line);
}

} // namespace brixo
