/*
 * Registers AdsIron as a component; its refusals are written in the headers.
 */
#include "sdk/networks/absent/AdsIron.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"

namespace brixo {

REGISTER_COMPONENT(AdsIron);

} // namespace brixo
