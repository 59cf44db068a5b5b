/*
 * Registers the second relay and gives it the proxy that holds back some of the calls.
 */
#include "sdk/networks/admob/plugin/AdsAdmobMyLowBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyAndroid.h"

namespace brixo {

REGISTER_COMPONENT(AdsAdmobMyLowBridge);

void AdsAdmobMyLowBridge::connect() { adsAdmobIF = std::make_unique<corvel::plugin::Android::AdsAdmobMyLowAndroid>(); }

} // namespace brixo
