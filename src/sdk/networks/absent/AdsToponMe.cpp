/*
 * Registers the TopOn adapter, whose behaviour is all inline in its header.
 */
#include "sdk/networks/absent/AdsToponMe.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"

namespace brixo {

REGISTER_COMPONENT(AdsToponMe);

} // namespace brixo
