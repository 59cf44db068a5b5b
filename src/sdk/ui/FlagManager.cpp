/*
 * Finds flag pictures by country code and falls back to a second code when the first has no
 * picture. The list of supported codes is separate: the picture lookup does not consult it.
 */
#include "sdk/ui/FlagManager.h"

#include <algorithm>

#include "base/Random.h"

namespace brixo {

const FlagManager& FlagManager::Instance() {
  static const FlagManager shared;
  return shared;
}

bool FlagManager::hasFlag(const std::string& code) const { return std::ranges::count(listFlagSuport, code) > 0; }

std::string FlagManager::getRanDomFlagSuport() const { return rng().pick(listFlagSuport); }

Picture FlagManager::getFlagTexture(const std::string& countryCode, const std::string& defaultcode) {
  const Picture flag = Picture::find("Flags/" + countryCode);
  return flag ? flag : Picture::find("Flags/" + defaultcode);
}

} // namespace brixo
