/*
 * Forwards reads and writes to the shared preference store and holds no state of its own.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"

namespace brixo {

/// The SDK's way into the preference store. Keys and values pass unchanged.
class PlayerPrefsBase {
public:
  // Makes a new, empty object at each call; all of them reach the same store, so none needs to be
  // kept.
  static PlayerPrefsBase Instance() { return {}; }
  // Since the key comes back as it is, a value written through this class can also be read from
  // `prefs()` directly.
  static std::string_view getKey(std::string_view key) { return key; }

  int getInt(std::string_view key, int valdef) const { return prefs().getInt(getKey(key), valdef); }
  void setInt(std::string_view key, int val) const { prefs().setInt(getKey(key), val); }
  float getFloat(std::string_view key, float valdef) const { return prefs().getFloat(getKey(key), valdef); }
  void setFloat(std::string_view key, float val) const { prefs().setFloat(getKey(key), val); }
  std::string getString(std::string_view key, std::string_view valdef) const {
    return prefs().getText(getKey(key), valdef);
  }
  void setString(std::string_view key, std::string_view val) const { prefs().setText(getKey(key), val); }
  bool HasKey(std::string_view key) const { return prefs().has(getKey(key)); }
};

} // namespace brixo
