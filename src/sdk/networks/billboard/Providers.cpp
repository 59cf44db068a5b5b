/*
 * Registers the helper and object classes of five billboard networks as engine components, two
 * lines to a network. There is no other logic and no state here. Each class is named in full to
 * the macro, so a new one needs both its header above and its own registration line.
 */
#include "engine/content/Register.h"
#include "sdk/networks/billboard/AdCanvasHelper.h"
#include "sdk/networks/billboard/AdInMoHelper.h"
#include "sdk/networks/billboard/AdInMoObject.h"
#include "sdk/networks/billboard/AdvertyHelper.h"
#include "sdk/networks/billboard/AdvertyObject.h"
#include "sdk/networks/billboard/BidstackHelper.h"
#include "sdk/networks/billboard/BidstackObject.h"
#include "sdk/networks/billboard/GadsmeHelper.h"
#include "sdk/networks/billboard/GadsmeObject.h"
#include "sdk/networks/billboard/GoogleHelper.h"
#include "sdk/networks/billboard/GoogleObject.h"

namespace brixo {

REGISTER_COMPONENT(GoogleHelper);
REGISTER_COMPONENT(GoogleObject);
REGISTER_COMPONENT(AdInMoHelper);
REGISTER_COMPONENT(AdInMoObject);
REGISTER_COMPONENT(GadsmeHelper);
REGISTER_COMPONENT(GadsmeObject);
REGISTER_COMPONENT(BidstackHelper);
REGISTER_COMPONENT(BidstackObject);
REGISTER_COMPONENT(AdvertyHelper);
REGISTER_COMPONENT(AdvertyObject);

} // namespace brixo
