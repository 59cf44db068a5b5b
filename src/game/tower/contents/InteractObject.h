#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brixo::Treasure {

class Raida;
class TreasureAdventure;

/// Something that the hero meets in a room. It runs once.
class InteractObject : public Component {
public:
  /// It has not run yet.
  bool isActive = false;
  /// It runs by itself after the content before it, without another drop.
  bool autoGrap = false;

  static constexpr auto fields() { return Fields{FIELD(autoGrap)}; }

  virtual void Interact(Raida& raida, std::function<void()> onComplete) = 0;
  virtual void Initialize(TreasureAdventure& adventure) = 0;
  /// What meeting it makes of the hero's health.
  virtual int healthAfter(int health) const { return health; }

protected:
  /// The place in its room that lies so far to its left.
  Vec3 leftBy(float gap) const { return node().localPosition() - Vec3{gap, 0}; }

  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
