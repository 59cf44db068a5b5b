#pragma once
#include "engine/scene/Component.h"
namespace brixo {
class AdsNativeObject : public Component {};
} // namespace brixo
