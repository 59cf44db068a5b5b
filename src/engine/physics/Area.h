#pragma once

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace brixo {

/// A box or a circle that moves, turns and scales with its node, on the node's layer. It blocks nothing. Queries and
/// triggers find it while it is shown and enabled.
class Area : public Component {
public:
  Vec2 size{1, 1};
  /// Above 0 it is a circle, and `size` does not count.
  float radius = 0;
  /// In the node's own space.
  Vec2 center;
  /// A trigger notices the areas that are not triggers.
  bool trigger = false;

  /// Raised once for each area that comes into this trigger, or that is inside when either of the two is switched on.
  Event<Area&> onEnter;

  static constexpr auto fields() { return Fields{FIELD(size), FIELD(radius), FIELD(center), FIELD(trigger)}; }

  /// In the world as its node stands now, whether or not it is switched on.
  Shape shape() const;
  Rect bounds() const { return shape().bounds(); }

protected:
  void onEnable() override;
  void onDisable() override;

private:
  friend class Physics;

  Roster<Area>::Seat seat_ = 0;
  uint64_t stay_ = 0; ///< New each time it is switched on, so that a pooled area that comes back enters anew.
  std::vector<uint64_t> staysInside_;
};

} // namespace brixo
