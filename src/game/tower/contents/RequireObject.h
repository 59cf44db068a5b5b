#pragma once

#include <string>

#include "engine/render/Particles.h"
#include "game/tower/contents/InteractObject.h"
#include "game/tower/fighters/SkeletonAnimHandle.h"

namespace brixo::Treasure {

class CastleLevel;

/// What the hero has come for: a chest to open, or a girl to set free.
class RequireObject : public InteractObject {
public:
  enum class RequireName { CHEST, GIRL };

  static constexpr auto fields() {
    return InteractObject::fields() + Fields{FIELD(requireName), FIELD(fx), FIELD(cover), FIELD(anim)};
  }

  void Initialize(TreasureAdventure& adventure) override;
  void Interact(Raida& raida, std::function<void()> onComplete) override;
  /// A girl whom the hero has reached.
  bool isRescued() const { return requireName == RequireName::GIRL && !isActive; }

private:
  Routine approach(Ref<Raida> raida, std::function<void()> onComplete);
  void arrive(Ref<Raida> raida, const std::function<void()>& onComplete);
  void reachFor(Raida& raida);
  void open();
  void loopOneOf(const char* first, const char* second);

  RequireName requireName = RequireName::CHEST;
  Ref<CastleLevel> castleLevel;
  Ref<Particles> fx;
  /// The chest's lid.
  Ref<Node> cover;
  /// The girl, and what she does.
  Ref<SkeletonAnimHandle> anim;
  std::string nameAnim;
};

} // namespace brixo::Treasure
