/*
 * Gives the ad controllers their shared clock, event logging and delayed calls.
 */
#include "sdk/ads/control/Collaborator.h"

#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {

int64_t Collaborator::now() { return GameHelperAndroid::CurrentTimeMilisReal(); }

void Collaborator::logEvents(std::initializer_list<std::string> names) {
  for (const std::string& name : names) FIRhelper::logEvent(name);
}

void Collaborator::post(float seconds, std::function<void()> action) const {
  // The action is tied to the AdsHelper, since it may come due long after this call.
  AdsProcessCB::Instance().Enqueue(guarded(&ads, std::move(action)), seconds);
}

} // namespace brixo
