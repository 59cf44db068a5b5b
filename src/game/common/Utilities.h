#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brixo {

struct Utilities {
  static constexpr std::string_view characterPool = "Character";
  static constexpr std::string_view AI = "AICharacter";
  /// The `userId` of a generated opponent.
  static constexpr std::string_view BOTID = "thisisboticreated";

  /// For AI teams and generated opponents.
  static const std::vector<std::string>& names();
};

} // namespace brixo
