#pragma once

#include <vector>

#include "engine/render/WorldLabel.h"
#include "game/tower/contents/InteractObject.h"
#include "game/tower/props/ObjAction.h"

namespace brixo::Treasure {

/// A trap, which subtracts from the hero's health or divides it.
class DebuffItem : public InteractObject {
public:
  enum class DebuffType { SUB, DIVIDE };

  static constexpr auto fields() {
    return InteractObject::fields() +
           Fields{FIELD(subObjs), FIELD(divideObjs), FIELD(currentObj), FIELD(text), FIELD(type), FIELD(value)};
  }

  void Initialize(TreasureAdventure& adventure) override;
  void Interact(Raida& raida, std::function<void()> onComplete) override;
  int healthAfter(int health) const override;
  void checkFields() const override;

private:
  void hurt(Raida& raida) const;

  /// The looks of either kind, and the one that was drawn.
  std::vector<Ref<ObjAction>> subObjs, divideObjs;
  Ref<ObjAction> currentObj;
  /// Its first child is the division sign.
  Ref<WorldLabel> text;
  DebuffType type = DebuffType::SUB;
  int value = 1;
};

} // namespace brixo::Treasure
