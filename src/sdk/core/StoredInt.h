#pragma once

#include <string_view>

#include "base/Numbers.h"
#include "engine/storage/Preferences.h"

namespace brixo {

/// An integer that lives in the preference store only, and reads and assigns like a variable.
struct StoredInt {
  std::string_view key;
  int fallback = 0;
  /// A count or an amount, which the game never stores below zero: another value is refused where it is read.
  bool isCount = false;

  int get() const { return isCount ? prefs().getInt(key, fallback, 0) : prefs().getInt(key, fallback); }
  operator int() const { return get(); }
  void operator=(int value) const { prefs().setInt(key, value); }
  void operator++() const { *this = saturatingAdd(get(), 1); }
};

/// The percentage of a revenue that is reported. One below 0 or above 100, which an older version may have stored,
/// counts as absent.
inline int storedShare(std::string_view key, int fallback) {
  const int value = prefs().getInt(key, fallback);
  return value < 0 || value > 100 ? fallback : value;
}

} // namespace brixo
