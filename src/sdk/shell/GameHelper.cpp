/*
 * Finds out the device's country and advertising identifier, passes the country on to ads and
 * analytics, and wraps a few platform services such as vibration and notifications. At start it
 * uses the known country code, or asks the device when there is none. Messages delivered by name
 * to onMessage can replace both values later; their follow-up work goes through the dispatcher.
 */
#include "sdk/shell/GameHelper.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/scene/Dispatcher.h"
#include "engine/window/Display.h"
#include "platform/JavaValue.h"
#include "sdk/ads/AdsFbEcpmDF.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/ui/MutilLanguage.h"

namespace brixo {
namespace {

struct Vibration {
  /// From 1 to 255, or -1 for the device's own.
  int amplitude;
  int milliseconds;
};

/// By Type_vibreate. The last also serves unknown kinds.
constexpr Vibration vibrations[] = {{100, 200}, {-1, 70}, {-1, 60}, {-1, 50}, {70, 40}, {85, 55}, {100, 70}, {60, 35}};

/// Sets what depends on the country.
void applyCountry(const std::string& code) {
  // The default eCPM needs the ads in the scene; the analytics tier is set either way.
  if (ShellAds* ads = shellAds()) ads->setDefaultEcpm(corvel::sdk::AdsFbEcpmDF::getDefault(code));
  FIRhelper::checkGroupTier(code);
}

void configureAdsForRegion() {
  if (ShellAds* ads = shellAds()) ads->configWithRegion();
}

} // namespace

REGISTER_COMPONENT(GameHelper);

void GameHelper::onCreate() {
  // A second instance stops here, and onStart leaves in the same way, so the set-up is done once.
  if (!claimInstance()) return;
  isAlowShowAppOpenAd = true;
  // Loaded before countryCode() is read for the tier in the next step.
  deviceIdentity().load();
  FIRhelper::checkGroupTier(countryCode());
  MutilLanguage::Instance().initRes();
}

void GameHelper::onStart() {
  if (!isInstance()) return;
  configureAdsForRegion();
  // The default code counts as unknown, just like an empty one.
  if (const std::string code = countryCode(); code.empty() || code == CountryDefault) {
    getCountryCode();
  } else {
    applyCountry(code);
    logLine("corvelkit: GameHelper Start countryCode={}", code);
  }
  // An identifier of one character or none counts as missing and is asked for again.
  if (text::length(AdsIdentify()) <= 1) getAdsIdentify();
}

void GameHelper::getCountryCode() {
  deviceIdentity().setCountryCode(GameHelperAndroid::getDetectedCountryCode());
  const std::string code = countryCode();
  logLine("corvelkit: GameHelper getCountryCode countryCode={}", code);
  if (code == "vn") {
    // The code "vn" settles the flag by itself. With another code the device is asked through
    // isVn, unless the flag is already 1.
    DeviceIdentity::regionalFlag = 1;
    FIRhelper::logEvent(fmt::format("check_isvna1{}_{}", code, 1));
  } else if (getFlagVn() != 1) {
    DeviceIdentity::regionalFlag = GameHelperAndroid::isVn();
    FIRhelper::logEvent(fmt::format("check_isvna2{}_{}", code, getFlagVn()));
  }
  logLine("corvelkit: GameHelper getCountryCode iam={}", getFlagVn());
}

void GameHelper::HandleGetCountryCode(const std::string& description) {
  // setCountryCode runs here and now, while the lambda is being built, and `old` keeps its answer.
  // The rest waits for the dispatcher, with its own copies of both texts.
  dispatcher().post([old = deviceIdentity().setCountryCode(description), code = text::lower(description)] {
    logLine("corvelkit: GameHelper HandleGetCountryCode countryCode={}", code);
    prefs().setText(DeviceIdentity::countryKey, code);
    // A change from "vn" to "us" configures the ads again; a first code, with nothing before it,
    // does not.
    if (!old.empty() && old != code) configureAdsForRegion();
    applyCountry(code);
  });
}

void GameHelper::HandleGetAdsIdentify(const std::string& description) {
  deviceIdentity().setAdsIdentify(description);
  logLine("corvelkit: GameHelper HandleGetAdsIdentify AdsIdentify={}", description);
  // The identifier is in use at once; only saving it waits for the dispatcher. The text is
  // captured by value because the reference would not outlive this call.
  dispatcher().post([description] { prefs().setText(DeviceIdentity::adsIdentifyKey, description); });
}

// A false answer tells the caller that the name is not handled here. A message without text is
// treated as an empty one.
bool GameHelper::onMessage(std::string_view method, const std::optional<std::string>& text) {
  if (method == "HandleGetCountryCode") {
    HandleGetCountryCode(text.value_or(""));
  } else if (method == "HandleGetAdsIdentify") {
    HandleGetAdsIdentify(text.value_or(""));
  } else {
    return false;
  }
  return true;
}

void GameHelper::loadAppOpenAd() {
  GameHelperAndroid::loadAppOpenAd(corvel::sdk::AdsHelper::Instance().OpenAdIdAndroid);
}

void GameHelper::Vibrate(Type_vibreate type) {
  // Vibration is on until a 0 is stored.
  if (prefs().getInt(KeyConfigVibrate, 1) == 0) return;
  // The cast to an unsigned type turns a negative kind into a huge index, so it ends at the last
  // row just as one that is too large does: kind 9 gives amplitude 60 for 35 milliseconds.
  const Vibration vibration = vibrations[std::min(static_cast<size_t>(type), std::size(vibrations) - 1)];
  try {
    GameHelperAndroid::Vibrate(vibration.amplitude, vibration.milliseconds);
  } catch (const JavaError&) { // NOLINT(bugprone-empty-catch): not every device has a motor
  }
}

int GameHelper::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
  logLine("corvelkit: GameHelper pushNotify when={}, title={}, msg={}", timeFireInseconds, title, msg);
  return GameHelperAndroid::pushNotify(timeFireInseconds, title, msg);
}

void GameHelper::cancelNoti(const std::string& ids) {
  logLine("corvelkit: GameHelper cancelNoti idsNoti={}", ids);
  GameHelperAndroid::cancelNoti(ids);
}

float GameHelper::getScreenWidth() { return service<Display>().size().x; }

} // namespace brixo
