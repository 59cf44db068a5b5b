#pragma once

#include "sdk/ui/stack/ScreenManager.h"

namespace brixo {

/// A screen with nothing to do: the pattern for new ones.
class TmpScreen : public SingletonScreen<TmpScreen> {};

} // namespace brixo
