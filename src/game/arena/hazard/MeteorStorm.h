#pragma once

#include "game/arena/hazard/Meteor.h"

namespace brixo::ZAV {

/// A wave of three or four meteors every five seconds.
class MeteorStorm : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(meteors), FIELD(meteorOrigin), FIELD(amount)}; }

  /// Makes the meteors that are missing.
  void Initialize();

private:
  void onStart() override { Initialize(); }
  void onDisable() override;
  void onUpdate() override;
  void startWave();

  std::vector<Ref<Meteor>> meteors;
  Ref<Meteor> meteorOrigin;
  int amount = 5;
  float timer = 3;
};

} // namespace brixo::ZAV
