/*
 * Creates myTarget's Android proxy in a source file, because the proxy's header itself includes
 * the bridge's header.
 */
#include "sdk/networks/mytarget_yandex/AdsMyTargetBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/mytarget_yandex/AdsMyTargetAndroid.h"

namespace brixo {

REGISTER_COMPONENT(AdsMyTargetBridge);

void AdsMyTargetBridge::connect() { platform_ = std::make_unique<plugin::Android::AdsMyTargetAndroid>(); }

} // namespace brixo
