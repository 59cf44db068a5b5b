#pragma once

#include "base/Event.h"

namespace brixo {

/// The plugin's consent form, which is asked for at most once in a run and never after it has been shown.
class ConsentForm {
public:
  /// Answers whether it asked the plugin.
  static bool showCMP();

  /// Raised when `showCMP` does not ask. The receiver of the consent messages passes it on to its listeners.
  static inline Event<> CBNotShowCMP;

private:
  static inline bool isShowCMP = false;
};

} // namespace brixo
