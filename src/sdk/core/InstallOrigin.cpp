/*
 * Restores the first installed version and the campaign texts from the preference store, or
 * records the running build when no positive version code is stored.
 */
#include "sdk/core/InstallOrigin.h"

#include "base/Log.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr StoredInt storedVersionCode{"mem_ver_app_ins", -1};
constexpr std::string_view versionNameKey = "mem_ver_name_ins";

} // namespace

void AttributionText::load() { value = PlayerPrefsBase::Instance().getString(key, "unknow"); }

void AttributionText::store(std::string text) {
  value = std::move(text);
  // Written from `value`, because `text` has been moved from.
  PlayerPrefsBase::Instance().setString(key, value);
}

InstallOrigin& installOrigin() {
  static InstallOrigin origin;
  return origin;
}

void InstallOrigin::load() {
  // The fields start out as the running build: if 12 was recorded and build 15 runs now, 15 is
  // replaced by 12.
  if (storedVersionCode > 0) {
    verCodeInstall = storedVersionCode;
    verNameInstall = prefs().getText(versionNameKey, "0.0.0");
    logLine("corvelkit: sdkmanager ver app install={}-{}", verCodeInstall, verNameInstall);
  } else {
    storedVersionCode = verCodeInstall;
    prefs().setText(versionNameKey, verNameInstall);
    logLine("corvelkit: sdkmanager set ver app install={}-{}", verCodeInstall, verNameInstall);
  }
  for (AttributionText* text : {&mediaSource, &mediaCampain, &afAdset, &afAd, &afAdId}) text->load();
}

} // namespace brixo
