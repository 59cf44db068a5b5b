#include "sdk/core/GameHelperAndroid.h"

#include "base/Log.h"
#include "platform/JavaHandle.h"
#include "sdk/core/AdSkip.h"

namespace brixo {
namespace {

constexpr std::string_view gameUtil = "corvel.plugin.util.GameUtil";
constexpr std::string_view timeUtil = "corvel.plugin.util.TimeUtil";

template <class Result = void>
Result call(std::string_view className, std::string_view method, const auto&... arguments) {
  return JavaHandle::construct(className).callStatic<Result>(method, arguments...);
}

template <class Result = void>
Result callWithActivity(std::string_view className, std::string_view method, const auto&... arguments) {
  return call<Result>(className, method, hostActivity(), arguments...);
}

constexpr std::string_view intentClass = "android.content.Intent";

std::string intentConstant(std::string_view name) {
  return JavaHandle::ofClass(std::string(intentClass)).staticField<std::string>(name);
}

JavaHandle shareIntent(const GameHelperAndroid::ShareContent& content) {
  const JavaHandle intent = JavaHandle::construct(intentClass);
  intent.call("setAction", intentConstant("ACTION_SEND"));
  intent.call("setType", content.mimeType);
  intent.call("putExtra", intentConstant("EXTRA_SUBJECT"), content.subject);
  intent.call("putExtra", intentConstant("EXTRA_TEXT"), content.body);
  logLine("corvelkit ShareAndroid 2");
  if (content.url.empty()) return intent;
  logLine("corvelkit ShareAndroid 23");
  const auto uri = JavaHandle::ofClass("android.net.Uri").callStatic<JavaHandle>("parse", content.url);
  logLine("corvelkit ShareAndroid 24");
  intent.call("putExtra", intentConstant("EXTRA_STREAM"), uri);
  logLine("corvelkit ShareAndroid 25");
  return intent;
}

} // namespace

using Plugin = GameHelperAndroid;

std::string Plugin::getDetectedCountryCode() {
  return callWithActivity<std::string>(gameUtil, "getDetectedCountryCode");
}
std::string Plugin::getCountryCode(bool isRequestPermission) {
  return callWithActivity<std::string>(gameUtil, "getCountryCode", isRequestPermission);
}
std::string Plugin::getLanguageCode() { return callWithActivity<std::string>(gameUtil, "getLanguageCode"); }
int Plugin::isVn() { return callWithActivity<int>(gameUtil, "isVn"); }
void Plugin::getAdsIdentify() { callWithActivity(gameUtil, "getAdsIdentify"); }
bool Plugin::isContainDeviceTest(std::string_view deviceId) {
  return call<bool>(gameUtil, "isContainDeviceId", deviceId);
}
int64_t Plugin::CurrentTimeMilisReal() { return callWithActivity<int64_t>(timeUtil, "getTimeLocal"); }

void Plugin::configAppOpenAd(int timeBg, int) { call(gameUtil, "configAppOpenAd", timeBg, AdSkip::pluginFlag()); }
void Plugin::loadAppOpenAd(std::string_view adUnitId) { call(gameUtil, "loadAppOpenAd", adUnitId); }
bool Plugin::isAppOpenAdLoaded() { return call<bool>(gameUtil, "isAppOpenAdLoaded"); }
bool Plugin::showAppOpenAd() { return call<bool>(gameUtil, "showAppOpenAd"); }
void Plugin::showCMP(bool istest) { callWithActivity(gameUtil, "ShowconsentCMP", istest); }
void Plugin::fixbugBanner() { call(gameUtil, "fixBannerBug"); }
void Plugin::sendFlagCheckMaxAdsErr() { call(gameUtil, "cbCheckAdErr"); }
void Plugin::cfCheckAdErr(bool isCheck) { call(gameUtil, "cfCheckAdErr", isCheck); }

void Plugin::setupEnviromentNotify(std::string_view nameAc, std::string_view nameIcon) {
  callWithActivity(gameUtil, "setupEnviromentNotify", nameAc, nameIcon);
}
void Plugin::setupLocalNotifyNotify(std::string_view dataNoti) {
  callWithActivity(gameUtil, "setupPushNotify", dataNoti);
}
int Plugin::pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg) {
  return callWithActivity<int>(gameUtil, "pushNoti", title, msg, timeFireInseconds);
}
void Plugin::cancelNoti(std::string_view ids) { callWithActivity(gameUtil, "cancelNoti", ids); }

void Plugin::appReview() { callWithActivity(gameUtil, "appReview"); }
void Plugin::Vibrate(int amply, int lenght) { callWithActivity(gameUtil, "vibrate", amply, lenght); }
int Plugin::getFreeMem() { return callWithActivity<int>(gameUtil, "getFreeMem"); }
void Plugin::switchFlash(bool isOn) { callWithActivity(gameUtil, "switchFlash", isOn); }
void Plugin::ScreenInfo() { callWithActivity(gameUtil, "ScreenInfo"); }

void Plugin::Share(const ShareContent& content) {
  logLine("corvelkit ShareAndroid 1");
  JavaHandle intent = shareIntent(content);
  logLine("corvelkit ShareAndroid 3");
  const JavaHandle activity = hostActivity();
  if (content.chooser) {
    logLine("corvelkit ShareAndroid 31");
    intent = intent.callStatic<JavaHandle>("createChooser", intent, content.chooserText);
  } else {
    logLine("corvelkit ShareAndroid 32");
  }
  activity.call("startActivity", intent);
  logLine("corvelkit ShareAndroid 4");
}

} // namespace brixo
