#pragma once

#include <functional>

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sandbox/ads/AdSpot.h"

namespace brixo {

/// The test ad that shares the screen with the game, for every network: a strip, or a taller card with a poster.
class SandboxBanner : public Component {
public:
  /// The height that the game's screens leave free at the bottom.
  static constexpr float stripHeight = 160;
  /// Canvas units to a density-independent point.
  static constexpr float point = 2.625f;

  enum class Edge { Top, Bottom, Center };

  /// In canvas units.
  struct Look {
    Edge edge = Edge::Bottom;
    /// A width of 0 spans the screen.
    Vec2 size{0, stripHeight};
    Vec2 offset;
    bool isClosable = false;
  };

  static constexpr auto fields() {
    return Fields{FIELD(clickBtn), FIELD(closeBtn), FIELD(poster), FIELD(heading), FIELD(details)};
  }

  /// A hidden banner on a canvas of its own, which outlives scene loads. `remove` takes both away.
  static SandboxBanner& create(const AdSpot& spot);
  void remove();

  void setLook(const Look& look);
  /// Where it lies when it is shown, in the screen's pixels.
  Rect screenArea() const;

  /// The close button has hidden it by the time of `onClosed`.
  std::function<void()> onClicked, onClosed;

private:
  void onCreate() override;

  Ref<Button> clickBtn, closeBtn;
  Ref<Node> poster;
  Ref<Label> heading, details;
};

} // namespace brixo
