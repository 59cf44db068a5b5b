#pragma once

#include <string>
#include <vector>

#include "engine/animation/Performer.h"
#include "engine/render/Drawable.h"

namespace brixo {

/// A cut-out rig in the world, with the rig's origin on the node. It is posed only when it is drawn.
class Figure : public Drawable, public Performer {
public:
  /// The team's colour, for the parts that are drawn in grey.
  Color tint{1, 1, 1, 1};
  /// Multiplies all parts.
  Color color{1, 1, 1, 1};
  /// Its loops are out of step with those of other figures, so that a crowd does not move as one.
  bool stagger = true;

  static constexpr auto fields() {
    return Drawable::fields() + Performer::fields() + Fields{FIELD(skins), FIELD(tint), FIELD(color), FIELD(stagger)};
  }

  /// Takes off what it wears and puts these skins on, later over earlier. Throws for one that the rig lacks.
  void wear(std::vector<std::string> skinNames);
  const std::vector<std::string>& worn() const { return skins; }

  /// Where the bone is now, in the world. Throws for one that the rig lacks.
  Vec3 bonePosition(std::string_view boneName) const;

  void draw(Painter& painter) override;
  std::optional<Rect> localBounds() const override;
  void checkFields() const override;

protected:
  void onCreate() override { wear(skins); }
  void onEnable() override { joinStage(); }
  void onDisable() override { leaveStage(); }
  float loopPhase() const override { return stagger ? phase_ : 0; }

private:
  static float nextPhase();
  Color legibleTint() const;

  std::vector<std::string> skins;
  std::vector<Rig::Look> looks_;
  float phase_ = nextPhase();
};

} // namespace brixo
