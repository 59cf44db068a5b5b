#pragma once

#include <string_view>

#include "engine/render/Particles.h"
#include "game/tower/fighters/SkeletonAnimHandle.h"

namespace brixo::Treasure {

class TreasureAdventure;

/// The intro: the hero woos a girl on a tower, and she sends him flying.
class StartCinematic : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(holderCharacter), FIELD(startPoint), FIELD(fallPoint),     FIELD(fxHeart),
                  FIELD(fxHeartSub),      FIELD(fxStun),     FIELD(animCharacter), FIELD(animGirl)};
  }

  void StartActing(TreasureAdventure& adventure);
  void EndActing();

private:
  void wooAt(float time, std::string_view cry);
  void fall();
  void land();
  void fadeOut();

  Ref<Node> holderCharacter, startPoint, fallPoint;
  Ref<Particles> fxHeart, fxHeartSub, fxStun;
  Ref<SkeletonAnimHandle> animCharacter, animGirl;
  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
