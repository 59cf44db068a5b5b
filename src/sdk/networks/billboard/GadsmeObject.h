/*
 * A billboard that adds nothing to its base but a type.
 */
#pragma once

#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace corvel::sdk {

class GadsmeObject : public BaseAdCanvasObject {};

} // namespace corvel::sdk

using corvel::sdk::GadsmeObject;

} // namespace brixo
