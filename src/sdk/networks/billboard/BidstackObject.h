/*
 * A billboard with its base's behaviour unchanged, under its own type.
 */
#pragma once

#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace corvel::sdk {

class BidstackObject : public BaseAdCanvasObject {};

} // namespace corvel::sdk

using corvel::sdk::BidstackObject;

} // namespace brixo
