/*
 * Sets single hazards or a kind of weather on a campaign map and checks what they cost a team in
 * speed or power and how they light the scenery. The fixture gives the player a power of 100, so
 * that a percentage reads directly as points lost, and parks an enemy of power 1 in a far corner.
 * The tests then move teams and hazards, let scripted time pass and read the state of the teams.
 */
#include "ArenaTest.h"
#include "engine/content/Content.h"
#include "game/arena/hazard/MeteorStorm.h"
#include "game/arena/hazard/ThunderStorm.h"
#include "game/arena/weather/EnviromentController.h"

namespace brixo::ZAV {
namespace {

class Hazard : public ArenaTest {
protected:
  void SetUp() override {
    beginLevel(1);
    setPowers(100, 1);
    put(enemy(), {-18, 22});
  }
  static Node& add(const std::string& hazard, Vec2 position) {
    Node& node = create("Arena/Hazards/" + hazard, {.parent = map().node(), .position = position});
    // Not every hazard carries a MapObject; one that does is handed the running level before the
    // test goes on.
    if (const auto object = node.find<MapObject>()) object->Initialize(level());
    return node;
  }
};

TEST_F(Hazard, ABogSlowsOneTeamAtATimeAndEachGetsItsSpeedBack) {
  add("Bog", {0, 1});
  play("wait 0.1\nexpect text IngameScreen.effectStatusText SLOW");
  EXPECT_FLOAT_EQ(player().speed, player().GetSpeed() / 2);
  put(player(), {0, -15});
  GameFlow::Pause();
  play("wait 11");
  GameFlow::Resume();
  put(enemy(), {0, 0});
  play("wait 0.1");
  EXPECT_FLOAT_EQ(enemy().speed, enemy().GetSpeed() / 2);
  play("wait 3");
  EXPECT_FLOAT_EQ(player().speed, player().GetSpeed());
  EXPECT_FLOAT_EQ(enemy().speed, enemy().GetSpeed());
  EXPECT_EQ(player().totalPower, 100);
}

// A shot costs 1, so two a second for 3.1 seconds take 6. The second flower stands near the enemy
// but out of view: with a power of 1, the enemy would not outlast a single shot.
TEST_F(Hazard, AFlowerShootsTwiceASecondWhileItIsOnScreen) {
  add("Flower", {8, 0});
  add("Flower", {-19, 18});
  GameFlow::onMatchStart.raise();
  play("wait 2");
  const int before = player().totalPower;
  play("wait 3.1");
  EXPECT_EQ(player().totalPower, before - 6);
  EXPECT_TRUE(enemy().isActive);
}

TEST_F(Hazard, ARevivedPlayerHasTimeToLeaveTheFireItFellIn) {
  add("Flower", {8, 0});
  GameFlow::onMatchStart.raise();
  kill(player());
  play("until 1.1 shown SecondChanceUI\nwait 2");
  watchAd("SecondChanceUI.reviveBtn");
  const int revived = player().totalPower;
  // Ends 0.7 seconds before the grace does; the further second then reaches 0.3 seconds past it.
  play(fmt::format("wait {}", PlayerController::reviveGrace - 0.7f));
  EXPECT_EQ(player().totalPower, revived);
  play("wait 1");
  EXPECT_LT(player().totalPower, revived);
}

TEST_F(Hazard, LightningTakesFifteenPerCentOnceAndLightsTheScenery) {
  EnviromentController::Instance()->SetWeather(WetherType::RAIN);
  const Sprite& scenery = map().enviromentObjects[1]->spriteRenderer();
  Node& strike = add("Strike", player().position());
  strike.get<ThunderStrike>().Initialize();
  strike.get<ThunderStrike>().Active();
  play("wait 1.1");
  EXPECT_GT(scenery.color.a, 0.9f);
  play("wait 0.5");
  EXPECT_FLOAT_EQ(scenery.color.a, 0.6f);
  EXPECT_EQ(player().totalPower, 85);
  play("mark\nwait 7.5\nexpect count sound ThunderStrike 5");
}

TEST_F(Hazard, AFlashSkipsSceneryThatIsGone) {
  EnviromentController::Instance()->SetWeather(WetherType::RAIN);
  EnviromentController::Instance()->LightningFlash();
  // The flash is already running here, so it meets a destroyed object and must still light the
  // last one in the list.
  map().enviromentObjects[1]->node().destroy();
  play("wait 0.1");
  EXPECT_GT(map().enviromentObjects.back()->spriteRenderer().color.a, 0.9f);
}

TEST_F(Hazard, AChangeOfWeatherEndsTheStrikesUnderWay) {
  EnviromentController::Instance()->SetWeather(WetherType::RAIN);
  play("until 5.1 shown ThunderStrike");
  // Setting the same weather again counts as a change too.
  EnviromentController::Instance()->SetWeather(WetherType::RAIN);
  play("wait 3\nexpect not seen sound ThunderStrike");
}

TEST_F(Hazard, AMeteorTakesAFifthAndHangsInAPause) {
  const auto storm = scene().find<MeteorStorm>(Among::All);
  storm->node().show();
  play("until 3.1 shown Meteor");
  GameFlow::Pause();
  play("wait 3\nexpect not seen sound MeteorBlast");
  GameFlow::Resume();
  // The blast only costs power where it lands, so the meteor is moved onto the player.
  scene().find<Meteor>()->node().setPosition(player().position());
  ASSERT_TRUE(session.until(1.3f, [] { return player().totalPower < 100; }));
  EXPECT_THAT(player().totalPower, 80);
}

TEST_F(Hazard, ATornadoWearsATeamDownEveryHalfSecond) {
  Node& tornado = add("Tornado", {});
  play("wait 4.9");
  EXPECT_EQ(player().totalPower, 100);
  for (int frame = 0; frame < 90; ++frame) {
    tornado.setPosition(player().position());
    session.frame();
  }
  // Bites of 5 percent, rounded down, take 5, 4 and 4: two leave 91 and three leave 87.
  EXPECT_THAT(player().totalPower, testing::AnyOf(91, 87));
}

} // namespace
} // namespace brixo::ZAV
