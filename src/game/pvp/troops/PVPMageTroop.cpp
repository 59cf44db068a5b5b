/*
 * Plays a random attack clip, and each hit event of that clip starts a routine that drops its
 * strikes a quarter of a second apart. Enemies are taken in list order, so the one passed to the
 * attack is ignored.
 */
#include "game/pvp/troops/PVPMageTroop.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/pvp/projectiles/PVPLightningStrike.h"

namespace brixo::ZAV::PVP {
namespace {

constexpr int strikeCount = 3;

} // namespace

REGISTER_COMPONENT(PVPMageTroop);

void PVPMageTroop::checkFields() const {
  PVPTroop::checkFields();
  require(projectileTemplate && !attackAnimation.empty(), "a mage needs lightning and attacks");
  // The damage is split by integer division: 10 gives three strikes of 3, and 2 would give strikes
  // of 0.
  require(stats.damage >= strikeCount, "each strike must do damage");
  for (const std::string& clip : attackAnimation) requireAttack(clip, eventHit);
}

void PVPMageTroop::TriggerAttack(Ref<PVPTroop>) { playAttack(rng().pick(attackAnimation)); }

void PVPMageTroop::OnEventAnimation(const std::string& name) {
  if (name == eventHit) startRoutine(callLightning());
}

Routine PVPMageTroop::callLightning() {
  // The dead stay dead, so the search goes on from where it stopped.
  size_t next = 0;
  for (int strike = 0; strike < strikeCount; ++strike) {
    while (next < targets().size() && !isFighting(targets()[next])) ++next;
    // Once the list runs out, the remaining strikes are still launched and heard, with a null
    // victim.
    const Ref<PVPTroop> victim = next < targets().size() ? targets()[next++] : nullptr;
    launch(*projectileTemplate, position()).Active(victim, {stats.damage / strikeCount, teamID});
    AudioManager::Instance()->PlayOneShot(lighningStrikeSound, 0.5f);
    co_await waitSeconds(0.25f);
  }
}

} // namespace brixo::ZAV::PVP
