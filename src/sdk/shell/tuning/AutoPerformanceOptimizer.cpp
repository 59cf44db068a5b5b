/*
 * Finds out at the start whether the device is weak and, if so, lowers frame rate, render scale,
 * quality level and sample rate. onStart() runs up to three tests, by memory, model and score, and
 * stops at the first that hits. ApplyLowEndSettings() can also be called from outside through
 * Instance; DeviceClass::devicesIsLowEnd keeps a second call from doing the work again.
 */
#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Display.h"
#include "platform/JavaValue.h"
#include "platform/Quality.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/shell/tuning/LowEndRules.h"

namespace brixo {
namespace {

Routine releaseMemoryRegularly() {
  while (true) {
    co_await waitSeconds(15);
    Picture::releaseUnused();
  }
}

// Vertical sync and texture streaming both follow from the level: the best level has sync on and
// streaming off, any other level the reverse.
void applyQuality(int level, int frameRate, float renderScale) {
  const bool isBest = level == Quality::best;
  service<Display>().verticalSync = isBest;
  service<Display>().targetFrameRate = frameRate;
  Quality& quality = service<Quality>();
  quality.level = level;
  quality.renderScale = renderScale;
  quality.streamsTextures = !isBest;
}

} // namespace

REGISTER_COMPONENT(AutoPerformanceOptimizer);

void AutoPerformanceOptimizer::onCreate() {
  Instance = this;
  DeviceClass::devicesIsLowEnd = false;
}

void AutoPerformanceOptimizer::onStart() {
  flagCheckDevice4Ads = prefs().getInt("flag_cde_4_ad");
  checkChangeLogicAdsLowRam();
  // With 102 the remainder is 2: the memory and model tests may run, the score test does not, and
  // the ad logic is checked too because the number is at least 100. With 0 nothing is tested.
  const int tests = flagCheckDevice4Ads % 100;
  if (tests >= 1 && IsLowEndDevice()) return ApplyLowEndSettings(Reason::Memory);
  if (tests >= 2 && IslowDeviceByName()) return ApplyLowEndSettings(Reason::Model);
  if (tests >= 3 && IslowDeviceByScore()) return ApplyLowEndSettings(Reason::Score);
}

void AutoPerformanceOptimizer::checkChangeLogicAdsLowRam() {
  if (flagCheckDevice4Ads < 100) return;
  // This limit is separate from lowRamThresholdMB. At the default of 3000, a device with 2500 MB
  // is weak by memory but gets 0 here, while one with 2000 MB gets 101.
  const bool isShortOfMemory = deviceInfo().memoryMb < 2100;
  if (isShortOfMemory) FIRhelper::logEvent("to_low_ram_logicad");
  DeviceClass::isChangeLogicAdsLowRam = isShortOfMemory ? 101 : 0;
}

bool AutoPerformanceOptimizer::IsLowEndDevice() const {
  const int memory = deviceInfo().memoryMb;
  logLine("[AutoPerformanceOptimizer] IsLowEndDevice RAM:{}MB)", memory);
  return memory < lowRamThresholdMB;
}

bool AutoPerformanceOptimizer::IslowDeviceByName() {
  const std::string model = text::upper(deviceInfo().model);
  logLine("[AutoPerformanceOptimizer] IslowDeviceByName deviceModel={}", model);
  return isWeakModel(model);
}

bool AutoPerformanceOptimizer::IslowDeviceByScore() {
  const DeviceInfo device = deviceInfo();
  const int score = deviceScore(device);
  logLine("[AutoPerformanceOptimizer] IslowDeviceByScore RAM:{}MB | GPU:{} (cpuCores:{})", device.memoryMb,
          text::lower(device.graphicsName), device.processorCount);
  logLine("[AutoPerformanceOptimizer] IslowDeviceByScore score={}", score);
  // Three is the lowest score there is, so only a device with a single point in each part is weak,
  // for example one with 3500 MB, two cores and an unlisted graphics chip.
  return score < 4;
}

void AutoPerformanceOptimizer::ApplyLowEndSettings(Reason type) {
  // Without this return a second call would report another event and start a second endless
  // release routine.
  if (DeviceClass::devicesIsLowEnd) return logLine("[AutoPerformanceOptimizer] ApplyLowEndSettings but is low devices");
  logLine("[AutoPerformanceOptimizer] ApplyLowEndSettings {}", static_cast<int>(type));
  FIRhelper::logEvent(fmt::format("to_low_device_v2_{}", static_cast<int>(type)));
  if (auto* ads = corvel::sdk::AdsHelper::Find()) ads->hideBanner(0, false);
  DeviceClass::devicesIsLowEnd = true;
  applyQuality(Quality::cheapest, lowEndTargetFPS, lowEndRenderScale);
  startRoutine(releaseMemoryRegularly());
  Quality& quality = service<Quality>();
  if (quality.isLinearColor) logLine("[Optimizer] Using Gamma color space is recommended for low-end devices.");
  quality.sampleRate = 22050;
}

void AutoPerformanceOptimizer::ApplyHighEndSettings() const {
  applyQuality(Quality::best, highEndTargetFPS, highEndRenderScale);
  logLine("[AutoPerformanceOptimizer] ApplyHighEndSettings");
}

int AutoPerformanceOptimizer::GetAndroidAPILevel() {
  try {
    return SdkUtil::getAndroidBuildVersion();
  } catch (const JavaError&) {
    return -1;
  }
}

} // namespace brixo
