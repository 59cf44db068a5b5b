#pragma once

#include <string>

namespace brixo {

/// The font that localised labels change to, as `SDKManager` has it in the scene.
struct ReplacementFont {
  static inline std::string fontReplace;
  /// Factors.
  static inline float fontSize = 1, lineSpacing = 1;
};

} // namespace brixo
