#pragma once

#include "base/Color.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// A place for one troop. It takes the pointer only while it shows.
class GridTile : public Component {
public:
  Ref<PVPTroop> troop;
  int index = 0;

  static constexpr auto fields() {
    return Fields{FIELD(spriteRenderer), FIELD(selfCollider), FIELD(normalColor),
                  FIELD(visibleColor),   FIELD(hoverColor),   FIELD(troop)};
  }

  void Initialize(int number, float size);
  Vec3 position() const { return node().position(); }
  /// Whether the point lies in the diamond that its collider's box is drawn around.
  bool covers(Vec2 point) const;

  bool IsEmpty() const { return !troop; }
  void SetSlot(Ref<PVPTroop> newcomer);
  void SetVisible(bool status);
  void Hover() { spriteRenderer->color = hoverColor; }
  void Deselect() { spriteRenderer->color = visibleColor; }

private:
  Ref<Sprite> spriteRenderer;
  Ref<Area> selfCollider;
  Color normalColor, visibleColor, hoverColor;
};

} // namespace brixo::ZAV::PVP
