/*
 * Keeps clicks as text in one preference entry: a click appends a mark, and old marks go only when
 * the overtime check runs, so until then `has` still finds them.
 */
#include "sdk/core/PromoClickMarks.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {

bool PromoClickMarks::has(std::string_view pkg) const {
  // Pruned text has no leading separator, so one is put in front. With the comma behind the name,
  // `com.a` does not match `com.ab`.
  return text::contains(";" + prefs().getText(key), fmt::format(";{},", pkg));
}

void PromoClickMarks::add(std::string_view pkg) const {
  prefs().setText(key, fmt::format("{};{},{}", prefs().getText(key), pkg, GameHelperAndroid::CurrentTimeMilisReal()));
}

void PromoClickMarks::clear() const { prefs().setText(key, ""); }

void PromoClickMarks::checkOvertimePromoClick() const {
  constexpr int64_t day = 86400000;
  std::vector<std::string> kept;
  bool hasExpired = false;
  for (const std::string& mark : text::split(prefs().getText(key), ";")) {
    const auto halves = text::split(mark, ",");
    const auto time = halves.size() == 2 ? text::toLong(halves[1]) : std::nullopt;
    // An unreadable mark is passed over, and leaves the store only when an expired one causes the
    // rewrite.
    if (!time) continue;
    if (*time >= GameHelperAndroid::CurrentTimeMilisReal() - day) {
      kept.push_back(mark);
    } else {
      hasExpired = true;
    }
  }
  if (hasExpired) prefs().setText(key, text::join(kept, ";"));
}

} // namespace brixo
