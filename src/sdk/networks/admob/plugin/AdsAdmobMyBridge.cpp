/*
 * Registers the main relay and gives it the proxy that serves all formats.
 */
#include "sdk/networks/admob/plugin/AdsAdmobMyBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyAndroid.h"

namespace brixo {

using corvel::plugin::Android::AdsAdmobMyAndroid;

REGISTER_COMPONENT(AdsAdmobMyBridge);

void AdsAdmobMyBridge::connect() { adsAdmobIF = std::make_unique<AdsAdmobMyAndroid>(); }

void AdsAdmobMyBridge::setTestDevices(Text testDevices) {
  // The cast relies on connect storing exactly this type; before that the call is dropped.
  if (adsAdmobIF) static_cast<AdsAdmobMyAndroid&>(*adsAdmobIF).setTestDevices(testDevices);
}

} // namespace brixo
