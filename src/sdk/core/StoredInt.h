#pragma once

#include <string_view>

#include "base/Numbers.h"
#include "engine/storage/Preferences.h"

namespace brixo {

/// An integer that lives in the preference store only, and reads and assigns like a variable.
struct StoredInt {
  std::string_view key;
  int fallback = 0;

  int get() const { return prefs().getInt(key, fallback); }
  operator int() const { return get(); }
  void operator=(int value) const { prefs().setInt(key, value); }
  void operator++() const { *this = saturatingAdd(get(), 1); }
};

} // namespace brixo
