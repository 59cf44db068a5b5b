#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace brixo {
namespace corvel::sdk {
class AdCanvasHelper;
class BaseAdCanvas;
class BaseAdCanvasObject;
} // namespace corvel::sdk

using corvel::sdk::AdCanvasHelper;
using corvel::sdk::BaseAdCanvas;
using corvel::sdk::BaseAdCanvasObject;

/// Greedy and AdMy have no provider.
enum class AdCanvasType { GadsMe, AdVerty, Bidstack, Google, Greedy, AdMy, AdInMo };

enum class AdCanvasSize {
  Size6x5,
  Size32x5,
  Size4x3Video,
  Size6x5Video,
  Size300x600,
  Size320x480,
  Size960x540,
  Size970x250
};

/// A picture for a billboard. Its name tells our own from a network's.
struct AdTexture {
  static constexpr const char* ownName = "adcanvasttdefault";
  static constexpr auto fields() { return Fields{FIELD(picture)}; }

  Picture picture;
  std::string name;
};

/// Where a billboard is to stand, and how it is to move.
struct BillboardRequest {
  AdCanvasSize type{};
  std::string placement;
  Vec3 pos;
  bool isDisableObj = false;
  Vec3 forward;
  Ref<Node> _target;
  /// 1 keeps facing the target, and 2 faces it once.
  int stateLookat = 0;
  /// It follows the target's height.
  bool isFloowY = false;
};

/// The result of an attempt at a billboard; a `statusLoad` of 0 is a failure.
using AdCvCallBack = std::function<void(int statusLoad, Ref<BaseAdCanvasObject> newAd, Ref<BaseAdCanvasObject> oldAd)>;

} // namespace brixo
