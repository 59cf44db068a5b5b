/*
 * Checks a fighter asked for a clip it does not have, and detectors that turn into triggers while
 * a ragdoll is present.
 */
#include "engine/content/Content.h"
#include "engine/physics/Area.h"
#include "game/tower/fighters/PlayerCharacter.h"
#include "support/EngineTest.h"

namespace brixo::Treasure {

namespace {

using namespace testing;
using TowerProps = EngineTest;

TEST_F(TowerProps, AClipThatTheRigLacksIsReportedAndTakesNoTime) {
  auto& fighter = create<PlayerCharacter>("Tower/Heroes/Unarmed");
  fighter.Initialize();
  fighter.GetupAnim();
  EXPECT_GT(fighter.moveLength(), 0);
  fighter.anim->playOnce("Juggle");
  // The missing clip counts as length 0, and is reported once although it is both played and
  // measured.
  EXPECT_EQ(fighter.moveLength(), 0);
  EXPECT_EQ(fighter.anim->lengthOf("Juggle"), 0);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Juggle")));
}

TEST_F(TowerProps, OnlyADetectorGivesWayToARagdollThatIsStillThere) {
  Node& ragdoll = build(R"({"Area": {"trigger": true}, "RagdollCharacterDie": {}})");
  // Layer 14 makes this a detector; the wall differs only in lacking it.
  const Area& detector = build(R"({"layer": 14, "Area": {}})").get<Area>();
  const Area& wall = build(R"({"Area": {}})").get<Area>();
  runFrames();
  EXPECT_FALSE(detector.trigger);
  runSeconds(0.1f);
  EXPECT_TRUE(detector.trigger);
  EXPECT_FALSE(wall.trigger);

  const Area& late = build(R"({"layer": 14, "Area": {}})").get<Area>();
  runFrames();
  // Hidden before the delay is over, the ragdoll no longer changes the late detector.
  ragdoll.hide();
  runSeconds(0.1f);
  EXPECT_FALSE(late.trigger);
}

} // namespace

} // namespace brixo::Treasure
