#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

class Character;

/// The rectangle by which a neutral unit joins the first team that touches it.
class AllyGatherer : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(owner), FIELD(size), FIELD(center)}; }

  void Initialize(Character& unit);
  void SetActive(bool status) { setEnabled(status); }

private:
  void onUpdate() override;

  Ref<Character> owner;
  Vec2 size{1, 1}, center;
};

} // namespace brixo::ZAV
