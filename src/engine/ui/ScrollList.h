#pragma once

#include "engine/ui/Clipper.h"

namespace brixo {

class Box;

/// A window on a longer box, which is dragged, flung or wheeled. The content rests at position (0, 0), so it is
/// anchored to the top edge, or to the left edge of a list that goes sideways.
class ScrollList : public Clipper {
public:
  Ref<Box> content;
  bool sideways = false;

  static constexpr auto fields() { return Fields{FIELD(content), FIELD(sideways)}; }

  /// How far it is scrolled from its start.
  float offset() const { return offset_; }
  float maxOffset() const;
  void scrollTo(float offset);
  /// Brings a node of the content as near to the middle as the ends allow.
  void centerOn(const Node& item);

  void arrange() override;
  bool takesPresses() const override { return true; }
  bool scrolls() const override { return true; }
  void onPress(Vec2 point) override;
  void onDrag(Vec2 point, bool over) override;
  void onRelease(bool) override { held_ = false; }
  void onWheel(float steps) override;

protected:
  void onUpdate() override;

private:
  /// How far a movement scrolls it.
  float along(Vec2 movement) const { return sideways ? -movement.x : movement.y; }
  float withinEnds(float offset) const;

  float offset_ = 0;
  float speed_ = 0;
  float grip_ = 0;
  bool held_ = false;
};

} // namespace brixo
