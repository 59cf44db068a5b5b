#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brixo {

/// Keeps the top edge of its node's Box below the screen's notch. The box must lie directly on a canvas.
class CanvasPropertyOverrider : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(isSafeCanvas)}; }

  void UpdateCanvasProperty();
  static Rect offset() { return {0, 0, 0, static_cast<float>(navigationBarHeight)}; }
  /// Measures `navigationBarHeight`. A failure leaves it as it was.
  static void GetNavigationBarHeight();
  /// Throws JavaError when the activity refuses.
  static void RunOnAndroidUiThread(std::function<void()> target);

  /// In pixels.
  static inline int navigationBarHeight = 0;

private:
  void onStart() override { UpdateCanvasProperty(); }

  bool isSafeCanvas = false;
};

} // namespace brixo
