/*
 * Keeps a canvas below the top edge of the safe area, and reaches into Android for the navigation
 * bar's height and for running work on the UI thread.
 */
#include "sdk/ui/CanvasPropertyOverrider.h"

#include <list>

#include "engine/content/Register.h"
#include "engine/scene/Dispatcher.h"
#include "engine/ui/Box.h"
#include "engine/window/Display.h"
#include "platform/JavaHandle.h"
#include "platform/JavaProxy.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {

REGISTER_COMPONENT(CanvasPropertyOverrider);

void CanvasPropertyOverrider::UpdateCanvasProperty() {
  if (!isSafeCanvas) return;
  const Display& display = service<Display>();
  const Rect safe = display.safeArea();
  // Only the upper anchor moves: a safe area at y 100 with height 1800 on a screen of 2000 gives
  // 0.95.
  node().get<Box>().anchor.max = {1, (safe.y + safe.height) / display.size().y};
}

void CanvasPropertyOverrider::GetNavigationBarHeight() {
  logFailureOf([] {
    const JavaHandle activity = hostActivity();
    activity.call<JavaRef>("getWindow");
    const JavaHandle resources(activity.call<JavaRef>("getResources"));
    const int id = resources.call<int>("getIdentifier", "navigation_bar_height", "dimen", "android");
    navigationBarHeight = resources.call<int>("getDimensionPixelSize", id);
  });
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> target) {
  // A proxy must live until Java has called it, and cannot end inside that call.
  static std::list<JavaProxy> waiting;
  std::list<JavaProxy> fresh;
  const auto runnable = fresh.emplace(fresh.end(), "java.lang.Runnable");
  runnable->on("run", [runnable, target = std::move(target)] {
    // Posted before `target` runs, so the proxy is released even if `target` throws.
    dispatcher().post([runnable] { waiting.erase(runnable); });
    target();
  });
  hostActivity().call("runOnUiThread", *runnable);
  // Splicing keeps iterators valid, so the captured `runnable` now refers to an element of
  // `waiting`. Had the call above thrown, the proxy would have ended with `fresh`.
  waiting.splice(waiting.end(), fresh);
}

} // namespace brixo
