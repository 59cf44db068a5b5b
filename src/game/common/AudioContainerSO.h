#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

namespace brixo {

/// Clips to be played by name.
struct AudioContainerSO {
  std::vector<Sound> clips;

  /// A list of paths; one that ends in '/' stands for all the sounds of that folder.
  static AudioContainerSO fromContent(const ContentReader& reader);

  /// Logs an error and answers the empty sound when there is none of that name.
  Sound GetClip(std::string_view clipName) const;
};

} // namespace brixo
