/*
 * Presents the phone to the game in two ways: as the Device service, and as the Java classes and
 * host activity that plugins ask. Most values are read from the settings at the moment of the
 * question, so a change shows at once. The screen is the exception: it is pushed into Display at
 * the start and again whenever the settings change.
 */
#include "sandbox/SandboxDevice.h"

#include "base/Digest.h"
#include "base/Trace.h"
#include "engine/window/Display.h"
#include "sandbox/Sandbox.h"

namespace brixo {

SandboxDevice::SandboxDevice(Sandbox& sandbox) : sandbox_(sandbox) {
  installationId_ = installationId();
  defineSystemClasses();
  defineResources();
  applyScreen();
  // The subscription hears only of later changes, hence the direct call before it.
  settingsChanged_ = sandbox.onSettingsChanged.subscribe([this] { applyScreen(); });
}

DeviceInfo SandboxDevice::info() {
  auto info = readRecord<DeviceInfo>(sandbox_.settings()["device"]);
  // An id in the settings wins; the stored one only fills the gap.
  if (info.id.empty()) info.id = installationId_;
  return info;
}

void SandboxDevice::openUrl(const std::string& address) {
  trace("url", address);
  const auto url = Url::parse(address);
  // The address is traced in any case, but a browser opens only for one that parses, in a sandbox
  // that is not sealed, and for a host outside sandbox.test, whose servers live in this process.
  if (url && !sandbox_.options().sealed && !SandboxWeb::isSandboxHost(url->host)) openInBrowser(address);
}

// Each data folder is a device of its own, so that two players on one machine are told apart.
std::string SandboxDevice::installationId() {
  // The number is drawn even when an id is stored, so that the draws after it are the same on the
  // first run and on later ones.
  const std::string fresh = md5Hex(sandbox_.random().uuid());
  const auto stored = sandbox_.state().load<std::string>("device-id");
  // If storing fails, the fresh id still holds for this run.
  if (!stored) sandbox_.state().store("device-id", fresh);
  return stored.value_or(fresh);
}

void SandboxDevice::defineSystemClasses() {
  activity_->setLabel("activity");
  // Even with a delay of 0 the runnable does not run inside this call, but in a later frame on the
  // plugin's thread.
  activity_->define("runOnUiThread", [this](const JavaRef& runnable) { sandbox_.callBack(0, runnable, "run"); });
  SandboxJava& java = sandbox_.java();
  java.defineClass(JavaBridge::playerClass).defineField("currentActivity", [this] { return activity_; });
  java.defineClass("android.os.Build$VERSION").defineField("SDK_INT", [this] {
    return sandbox_.settings()["device.apiLevel"].asInt();
  });
}

// The only dimension that the game asks for is the navigation bar's height.
void SandboxDevice::defineResources() {
  using Text = const std::string&;
  auto resources = std::make_shared<JavaObject>("android.content.res.Resources");
  // Identifier 1 stands for the navigation bar's height, and 0 tells the caller that there is no
  // such resource.
  resources->define("getIdentifier", [](Text name, Text, Text) { return name == "navigation_bar_height" ? 1 : 0; });
  resources->define("getDimensionPixelSize",
                    [this](int) { return sandbox_.settings()["device.insets.bottom"].asInt(); });
  // The closure shares ownership of the one Resources object, which is handed out at each call.
  activity_->define("getResources", [resources] { return resources; });
  activity_->define("getWindow", [] { return std::make_shared<JavaObject>("android.view.Window"); });
}

void SandboxDevice::applyScreen() {
  const JsonValue insets = sandbox_.settings()["device.insets"];
  auto& display = service<Display>();
  display.dpi = sandbox_.settings()["device.dpi"].asFloat();
  display.unsafe = {insets["left"].asFloat(), insets["top"].asFloat(), insets["right"].asFloat(),
                    insets["bottom"].asFloat()};
}

} // namespace brixo
