#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace brixo {

/// The flags of art/Flags/, by country code in lower case.
class FlagManager {
public:
  static const FlagManager& Instance();

  bool hasFlag(const std::string& code) const;
  std::string getRanDomFlagSuport() const;
  /// Empty when neither country has a flag.
  static Picture getFlagTexture(const std::string& countryCode, const std::string& defaultcode);
  static Picture getFlagSprite(const std::string& countryCode, const std::string& defaultcode) {
    return getFlagTexture(countryCode, defaultcode);
  }

private:
  std::vector<std::string> listFlagSuport{"us"};
};

} // namespace brixo
