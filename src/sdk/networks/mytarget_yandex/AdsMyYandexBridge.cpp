/*
 * Creates Yandex's Android proxy in a source file, because the proxy's header itself includes the
 * bridge's header.
 */
#include "sdk/networks/mytarget_yandex/AdsMyYandexBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/mytarget_yandex/AdsMyYandexAndroid.h"

namespace brixo {

REGISTER_COMPONENT(AdsMyYandexBridge);

void AdsMyYandexBridge::connect() { platform_ = std::make_unique<plugin::Android::AdsMyYandexAndroid>(); }

} // namespace brixo
