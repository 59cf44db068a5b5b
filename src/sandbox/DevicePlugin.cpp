/*
 * Defines Java classes that the game would find on an Android device: the utility class,
 * DeviceUtil, TimeUtil, and the Intent and Uri used for sharing. The constructor sets them all up,
 * and the functions that depend on settings read them at each call. Some answers come back as
 * return values, others as delayed messages to GameHelper or GameAdsHelperBridge, and the country
 * comes both ways.
 */
#include "sandbox/DevicePlugin.h"

#include "engine/time/WallClock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxDevice.h"

namespace brixo {
namespace {

using Activity = const JavaRef&;
using Text = const std::string&;

// Accepts the action, type and extras but keeps none of them.
JavaRef makeIntent() {
  auto intent = std::make_shared<JavaObject>("android.content.Intent");
  intent->define("setAction", [](Text) {});
  intent->define("setType", [](Text) {});
  intent->define("putExtra", [](Text, const JavaValue&) {});
  return intent;
}

} // namespace

DevicePlugin::DevicePlugin(Sandbox& sandbox) : sandbox_(sandbox) {
  JavaClass& util = sandbox.java().defineClass(utilClass);
  defineIdentity(util);
  defineDeviceServices(util);
  defineDeviceUtil();
  defineSharing();
  sandbox.java().defineClass("corvel.plugin.util.TimeUtil").define("getTimeLocal", [](Activity) {
    return wallClock().unixMillis();
  });
}

void DevicePlugin::defineIdentity(JavaClass& util) {
  util.define("getDetectedCountryCode", [this](Activity) { return detectCountry(); });
  util.define("getCountryCode", [this](Activity, bool) { return detectCountry(); });
  util.define("getLanguageCode", [this](Activity) { return language(); });
  util.define("isVn", [this](Activity) { return setting("isVn").asInt(); });
  util.define("getAdsIdentify", [this](Activity) { sendAdvertisingId(); });
  util.define("isContainDeviceId", [this](Text id) { return sandbox_.settings().lists("plugin.testDevices", id); });
  util.define("ShowconsentCMP", [this](Activity, bool) { showConsentForm(); });
}

void DevicePlugin::defineDeviceServices(JavaClass& util) {
  util.define("getFreeMem", [this](Activity) { return setting("freeMemoryMb").asInt(); });
  util.define("vibrate", [](Activity, int, int) {});
  util.define("switchFlash", [](Activity, bool) {});
  util.define("appReview", [](Activity) {});
  util.define("ScreenInfo", [](Activity) {});
  util.define("setupEnviromentNotify", [](Activity, Text, Text) {});
  util.define("setupPushNotify", [](Activity, Text) {});
  // Each notification gets a new id, the first being 1, since the counter goes up before it is
  // returned.
  util.define("pushNoti", [this](Activity, Text, Text, int) { return ++lastNotificationId_; });
  util.define("cancelNoti", [](Activity, Text) {});
  util.define("fixBannerBug", [] {});
  util.define("cbCheckAdErr", [] {});
  util.define("cfCheckAdErr", [](bool) {});
}

void DevicePlugin::defineDeviceUtil() {
  constexpr const char* className = "corvel.plugin.util.DeviceUtil";
  sandbox_.java().defineClass(className).defineConstructor([=, this](Activity, const JavaRef& listener) {
    auto object = std::make_shared<JavaObject>(className);
    // Each construction makes an object tied to the listener passed in. The lambda keeps its own
    // copy of that reference, as the argument lasts only for the constructor's call.
    object->define("getCountryCode", [this, listener](bool) {
      const std::string country = setting("country").asText();
      // Unlike the utility class, which sends a message, this object answers through the
      // listener's ongetCountry as well as the return value.
      sandbox_.callBack(delay(), listener, "ongetCountry", {country});
      return country;
    });
    object->define("getLanguageCode", [this] { return language(); });
    object->define("getAdsIdentify", [this] { sendAdvertisingId(); });
    return object;
  });
}

void DevicePlugin::defineSharing() {
  JavaClass& intent = sandbox_.java().defineClass("android.content.Intent");
  intent.defineConstructor([] { return makeIntent(); });
  // There is no chooser to wrap the target, so it comes back as it is.
  intent.define("createChooser", [](const JavaRef& target, Text) { return target; });
  intent.defineField("ACTION_SEND", [] { return "android.intent.action.SEND"; });
  // Gives EXTRA_SUBJECT the value `android.intent.extra.SUBJECT`, and likewise for TEXT and
  // STREAM. The loop variable is captured by value, as the function outlives it.
  for (const std::string extra : {"SUBJECT", "TEXT", "STREAM"}) {
    intent.defineField("EXTRA_" + extra, [extra] { return "android.intent.extra." + extra; });
  }
  sandbox_.java().defineClass("android.net.Uri").define("parse", [](Text) {
    return std::make_shared<JavaObject>("android.net.Uri");
  });
  // A share ends here: the activity accepts the intent and nothing opens.
  sandbox_.standIn<SandboxDevice>().activity().define("startActivity", [](const JavaRef&) {});
}

JsonValue DevicePlugin::setting(std::string_view name) const { return sandbox_.settings()["plugin"][name]; }

std::string DevicePlugin::language() const { return sandbox_.settings()["device.language"].asText(); }

std::string DevicePlugin::detectCountry() {
  std::string country = setting("country").asText();
  // The message comes after the delay, while the return value is there at once.
  sandbox_.sendMessage(delay(), "GameHelper", "HandleGetCountryCode", country);
  return country;
}

void DevicePlugin::sendAdvertisingId() {
  sandbox_.sendMessage(delay(), "GameHelper", "HandleGetAdsIdentify", setting("advertisingId").asText());
}

void DevicePlugin::showConsentForm() {
  const JsonValue consent = setting("consent");
  // When no consent is needed, neither message is sent.
  if (!consent["needed"].asBool()) return;
  sandbox_.sendMessage(delay(), "GameAdsHelperBridge", "AndroidCBOnShowCMP", "1");
  // Both messages are scheduled together, and the doubled delay puts the form's result after its
  // showing: with a delay of 0.5 they come at 0.5 and 1 seconds.
  sandbox_.sendMessage(2 * delay(), "GameAdsHelperBridge", "AndroidCBCMP", consent["text"].asText());
}

} // namespace brixo
