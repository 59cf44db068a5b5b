// How teams meet, fight and settle up.

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/arena/CameraController.h"
#include "game/arena/Cues.h"
#include "game/arena/team/Controller.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV {
namespace {

/// Whether the gap between two teams is at most that share of their ranges together.
bool areWithin(const Controller& one, const Controller& other, float share) {
  // Two ranges of 3 with a share of 1 / 1.5 reach 4 units, and with 1.5 they reach 9. Comparing
  // squares saves the root.
  const float reach = (one.interactRange + other.interactRange) * share;
  return (one.contactBound.centre() - other.contactBound.centre()).squaredLength() <= reach * reach;
}

void shout(Node& where) { playOneOf({"Shout1", "Shout2", "Shout3"}, where); }

} // namespace

// Starts at most one fight a frame, with the first rival in the order of `targets`, which need not
// be the nearest.
void Controller::HandleInteract() {
  if (!canFight()) return;
  isFear = isFleeing();
  for (const auto& other : targets) {
    if (!isRival(*other) || !areWithin(*this, *other, 1 / 1.5f)) continue;
    Attack(*other);
    // Both sides reach the same verdict although the first may have grown by now. With 10 against
    // 6, the first call makes 16, and the 6 still loses; with 6 against 10, the first call changes
    // no power.
    other->Attack(*this);
    return;
  }
}

bool Controller::isFleeing() const {
  if (!CameraController::Instance()->CheckVisibleOnCamera(contactBound)) return false;
  return std::ranges::any_of(targets, [this](const auto& other) {
    // The product is negative when the rival lies behind the heading. A team that stands still
    // gets 0 and does not flee.
    return isRival(*other) && other->totalPower > totalPower && direction.dot(other->position() - position()) < 0 &&
           areWithin(*this, *other, 1.5f);
  });
}

// Decides the outcome at once, but lets it take effect when the strongest unit of the winning side
// lands its blow. `Deactive` lands it too, so removing that unit does not leave the loser waiting.
void Controller::Attack(Controller& target) {
  const auto theirs = GetHighestPowerCharacter(target.listCharacter), ours = GetHighestPowerCharacter(listCharacter);
  if (!theirs || !ours) return;
  isInteracting = true;
  for (const auto& member : listCharacter) member->Attack(target.position().x - position().x);
  playSound("swordB_01", 1, 0, node());
  shout(node());
  direction = {};

  if (target.totalPower > totalPower) {
    // From here on hazards, neutral units and other teams pass the loser by.
    isActive = false;
    theirs->atHit(guarded(life, [this, winner = Ref<Controller>(target)] { loseTo(winner); }));
  } else if (target.totalPower == totalPower) {
    // Each side waits for the other's blow, so both teams fall and neither gains power.
    theirs->atHit(guarded(life, [this] { endInDraw(); }));
  } else {
    // The power is added now, and the units follow later through `DetachMember`.
    totalPower = saturatingAdd(totalPower, target.totalPower);
    ours->atHit(guarded(life, [this] { Delay(0.5f, [this] { isInteracting = false; }); }));
  }
}

void Controller::loseTo(Ref<Controller> winner) {
  // The draw changes just the animation and its length. Either way the members go to the winner.
  const bool isKnockedOut = rng().range(0, 100) < 60;
  shout(node());
  playSound("Sword_Impact_2", 1, 0, node());
  Cues::play(&Cues::clash, contactBound.centre(), interactRange);
  float duration = 0;
  for (const auto& member : listCharacter) duration = isKnockedOut ? member->Death() : member->TakeDamage();
  Delay(duration + 0.2f, [this, winner] { DetachMember(*winner); });
}

void Controller::endInDraw() {
  playSound("Sword_Impact_2", 1, 0, node());
  Cues::play(&Cues::clash, contactBound.centre(), interactRange);
  OnDead();
}

void Controller::DetachMember(Controller& target) {
  // A winner that has fallen meanwhile takes nobody in, and the members go free.
  if (!target.hasFallen()) {
    Cues::play(&Cues::merge, contactBound.centre(), interactRange);
    // The list is emptied first, so that `OnDead` below does not free units that now belong to the
    // winner.
    for (const auto& member : std::exchange(listCharacter, {})) target.AddAlly(*member, false);
  }
  OnDead();
}

} // namespace brixo::ZAV
