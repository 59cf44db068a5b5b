/*
 * Checks skeletal figures, and the puppeteer that moves plain nodes, against small rigs written as
 * JSON in the tests. The fixture loads one rig, plays clips on numbered tracks, and collects the
 * names of the events they raise. Poses are checked mostly through the place of one bone, which
 * can be asked for right after a call, without drawing a frame. The later tests cover tints and
 * skins, rigs that extend another, and the messages for mistakes in content.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Puppeteer.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using namespace testing;

// Ten pixels make a unit, so at rest the shoulder is at (0, 1) and the hand at (1, 1). Moving keys
// are added to the rest pose: the 30 of Walk puts the hand at (4, 1), the -10 of Drop at (1, 0).
// Lift turns the arm to point upwards, with the hand at (0, 2). Event times are shares of the
// clip's length, so the step of Walk comes after 0.05 seconds.
constexpr std::string_view armRig = R"({
  "pixelsPerUnit": 10, "darkestTint": 0.2,
  "bones": {"shoulder": {"at": [0, 10]}, "hand": {"parent": "shoulder", "at": [10, 0]}},
  "parts": {"fist": {"bone": "hand", "picture": "Shapes/Circle", "tint": 1}},
  "skins": {"Green": {"fist": {"color": "#00ff00", "tint": 0}}},
  "clips": {
    "Walk": {"length": 0.1, "events": [[0.5, "step"]], "keys": {"shoulder.x": 30}},
    "Lift": {"length": 1, "events": [[0, "begin"], [0.5, "hit"], [0.6, "again"], [1, "end"]],
             "keys": {"shoulder.turn": [[0, 0], [1, 90, "linear"]]}},
    "Drop": {"length": 1, "whole": true, "events": [[0, "drop"]], "keys": {"shoulder.y": -10}}
  }
})";

class FigureTest : public EngineTest {
protected:
  void SetUp() override {
    // The rig file must exist before build() makes a Figure that names it.
    addFile("rigs/Arm.json", armRig);
    figure = build(R"({"Figure": {"rig": "Arm"}})").find<Figure>();
    listening_ = figure->onEvent.subscribe([this](const std::string& name, int) { events_.push_back(name); });
  }

  // Empties the list as well, so that a check sees just the events since the previous one.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

  void expectHandAt(Vec2 point) {
    const Vec3 hand = figure->bonePosition("hand");
    EXPECT_LT(distance(hand.xy(), point), 0.001f) << hand.x << ", " << hand.y;
  }

  Ref<Figure> figure;

private:
  std::vector<std::string> events_;
  // Declared after events_ and so destroyed before it, as its callback writes there.
  Subscription listening_;
};

TEST_F(FigureTest, RaisesEventsOnTimeWithoutBeingDrawn) {
  EXPECT_EQ(figure->play(1, "Lift"), 1);
  runFrames(29);
  EXPECT_THAT(takeEvents(), ElementsAre("begin"));
  // The thirtieth frame of a sixtieth of a second reaches 0.5, the time of the hit.
  runFrames(1);
  EXPECT_THAT(takeEvents(), ElementsAre("hit"));
  runSeconds(3);
  EXPECT_THAT(takeEvents(), ElementsAre("again", "end"));
  // A clip that does not loop raises its end once and then holds its last pose.
  expectHandAt({0, 2});
}

TEST_F(FigureTest, ALongFrameRaisesEveryEventThatItJumpsOver) {
  figure->play(0, "Walk", {.loop = true});
  figure->play(1, "Lift", {.speed = 4});
  figure->queue(1, "Drop");
  engine().frame(0.3f);
  // Within 0.3 seconds Walk passes its step at 0.05, 0.15 and 0.25. Lift at speed 4 is over after
  // 0.25, which leaves Drop the last 0.05 to begin in. The events come track by track, not sorted
  // by time.
  EXPECT_THAT(takeEvents(), ElementsAre("step", "step", "step", "begin", "hit", "again", "end", "drop"));
}

TEST_F(FigureTest, ReplacingATrackDropsItsLaterEventsEvenWithinTheFrame) {
  const Subscription interrupt = figure->onEvent.subscribe([&](const std::string& name, int track) {
    // The frame has already gone past the end of Lift when this runs, yet "again" and "end" must
    // not follow, nor the second "begin" of the queued Lift. Drop itself begins in the next frame,
    // after the step from track 1.
    if (name == "hit") figure->play(track, "Drop");
  });
  figure->play(0, "Lift", {.speed = 20});
  figure->queue(0, "Lift");
  figure->play(1, "Walk");
  engine().frame(0.1f);
  runSeconds(2);
  EXPECT_THAT(takeEvents(), ElementsAre("begin", "hit", "step", "drop"));
}

TEST_F(FigureTest, ASubscriberMayThrowOrDestroyTheFigure) {
  const Subscription rough = figure->onEvent.subscribe([&](const std::string& name, int) {
    if (name == "begin") throw std::runtime_error("clumsy");
    if (name == "end") figure->node().destroyNow();
  });
  // At this speed the clip lasts 0.01 seconds, so one frame raises its four events. The exception
  // at the first must not hold back the others, and the figure is destroyed while it is still
  // raising the last.
  figure->play(0, "Lift", {.speed = 100});
  runFrames(2);
  EXPECT_THAT(takeEvents(), ElementsAre("begin", "hit", "again", "end"));
  EXPECT_THAT(takeErrors(), ElementsAre("clumsy"));
  EXPECT_FALSE(figure);
}

TEST_F(FigureTest, AQueueStartsAtOnceOnAnEmptyTrackAndOtherwiseAfterItsDelay) {
  figure->queue(1, "Lift", {.delay = 5});
  // The delay of 5 is ignored on an empty track: the length is there before any frame has run.
  EXPECT_EQ(figure->lengthOn(1), 1);
  // The delay counts from the start of the clip and may exceed its length. Lift is over after 1
  // second but stays on the track at 1.1, and is gone at 1.3.
  figure->queueFadeOut(1, 0, 1.2f);
  figure->play(2, "Walk", {.loop = true});
  figure->queueFadeOut(2, 0, 0.55f);
  runSeconds(0.5f);
  EXPECT_TRUE(figure->clipOn(2));
  runSeconds(0.6f);
  EXPECT_TRUE(figure->clipOn(1));
  EXPECT_FALSE(figure->clipOn(2));
  runSeconds(0.2f);
  EXPECT_EQ(figure->lengthOn(1), 0);
}

TEST_F(FigureTest, HigherTracksOverrideWhatTheyKeyAndMixesCrossFade) {
  figure->play(0, "Walk", {.loop = true});
  figure->play(1, "Lift");
  runSeconds(1.1f);
  // Lift keys just the turn, so the x of Walk shows through: the shoulder at (3, 1) with the hand
  // straight above it.
  expectHandAt({3, 2});
  figure->play(2, "Drop");
  // Drop is marked as whole, so it also puts back what it does not key: the x of Walk and the turn
  // of Lift are gone.
  expectHandAt({1, 0});
  figure->clearTrack(1);
  figure->fadeOut(2, 1);
  runSeconds(0.5f);
  // Half way through the fade, this is the middle between Drop alone at (1, 0) and Walk alone at
  // (4, 1).
  expectHandAt({2.5f, 0.5f});
  runSeconds(1);
  expectHandAt({4, 1});
}

TEST_F(FigureTest, FollowsItsSpeedAndTheTimeScaleAndWaitsWhileHidden) {
  figure->play(0, "Lift");
  figure->node().hide();
  runSeconds(1);
  figure->node().show();
  frameClock().timeScale = 0;
  runSeconds(1);
  // Neither the second spent hidden nor the one at time scale zero moved the clip from its start.
  expectHandAt({1, 1});
  figure->unscaledTime = true;
  figure->speed = 2;
  runSeconds(0.25f);
  // A quarter of a second at speed 2 is half of the clip, hence 45 of its 90 degrees.
  expectHandAt(Vec2{0, 1} + Vec2::atAngle(45));
}

TEST_F(FigureTest, DrawsItsPartsInTheTintOrInTheirSkin) {
  // The camera looks at (1, 1), where the fist rests, so the middle pixel shows the fist.
  build(R"({"position": [1, 1], "Camera": {"size": 5}})");
  const auto middle = [] {
    const Bitmap screen = renderer().capture();
    return screen.at(screen.width / 2, screen.height / 2);
  };
  figure->tint = {1, 0, 0, 1};
  EXPECT_EQ(middle(), (Pixel{255, 0, 0, 255}));
  figure->tint = {0, 0, 0, 1};
  // Black is raised to the rig's darkestTint: 0.2 * 255 = 51.
  EXPECT_EQ(middle(), (Pixel{51, 51, 51, 255}));
  figure->wear({"Green"});
  // The skin sets the part's tint to 0, so the black tint still in force does not reach it.
  EXPECT_EQ(middle(), (Pixel{0, 255, 0, 255}));
}

TEST_F(FigureTest, AnExtensionChangesAndRetimesWhatItInherits) {
  addFile("rigs/Long.json", R"({"extends": "Arm", "bones": {"hand": {"at": [20, 0]}},
    "parts": {"cuff": {"bone": "hand", "behind": "fist"}},
    "clips": {"Heave": {"like": "Lift", "length": 2, "keys": {"shoulder.x": 10}}}})");
  Node& root = build(R"({"Figure": {"rig": "Long", "clip": "Heave"},
    "children": [{"name": "Ring", "BoneFollower": {"figure": "Figure", "bone": "hand"}}]})");
  figure = root.find<Figure>();
  runSeconds(1);
  // Heave stretches Lift to 2 seconds, so it is at 45 degrees after one. Its own key moves the
  // shoulder to (1, 1), and the changed hand bone doubles the arm.
  expectHandAt(Vec2{1, 1} + Vec2::atAngle(45) * 2);
  EXPECT_EQ(root.child(0).position(), figure->bonePosition("hand"));
  // These are indices of parts: the inherited fist is 0 and the added cuff, drawn first, is 1.
  EXPECT_THAT(figure->rig->backToFront, ElementsAre(1, 0));
}

TEST_F(FigureTest, MistakesInContentNameTheFileAndTheField) {
  const std::pair<std::string, std::string> rigs[] = {
      {R"("bones": {"a": {"parent": "b"}})", "bones.a.parent: the rig Bad has no bone"},
      {R"("bones": {"shoulder": {"parent": "hand"}})", "bones.shoulder.parent: must come before"},
      {R"("parts": {"fist": {"picture": "Nowhere"}})", "parts.fist.picture: "},
      {R"("skins": {"A": {"foot": ""}})", "skins.A.foot: the rig Bad has no part"},
      {R"("clips": {"A": {"lenght": 1}})", "clips.A.lenght: unknown field"},
      {R"("clips": {"A": {}})", "clips.A: must have a length"},
      {R"("clips": {"A": {"length": 2, "events": [[1.5, "hit"]]}})", "clips.A.events[0][0]: must be a share"},
      {R"("clips": {"A": {"length": 1, "keys": {"hand.z": 1}}})", "clips.A.keys.hand.z: "},
      {R"("clips": {"A": {"length": 1, "keys": {"hand.x": [[1, 0], [0, 1]]}}})", "clips.A.keys.hand.x: the keys"},
  };
  for (const auto& [members, problem] : rigs) {
    // The same file is replaced for each case, so a load has to read it anew. As the rest comes
    // from Arm, the members given here are the sole mistake.
    addFile("rigs/Bad.json", R"({"extends": "Arm", )" + members + "}");
    EXPECT_THAT([] { Rig::load("Bad"); }, ThrowsMessage<ContentError>(HasSubstr("rigs/Bad.json: " + problem)));
  }
  // A rig that extends itself must end in an error, not in endless recursion.
  addFile("rigs/Bad.json", R"({"extends": "Bad"})");
  EXPECT_THROW(Rig::load("Bad"), ContentError);
  EXPECT_THAT([&] { build(R"({"Figure": {"rig": "Arm", "clip": "Fly"}})"); },
              ThrowsMessage<ContentError>(HasSubstr("test: Figure: the rig Arm has no clip \"Fly\"")));
  EXPECT_THROW(build(R"({"Figure": {"rig": "Arm", "skins": ["Blue"]}})"), ContentError);
}

TEST_F(FigureTest, APuppeteerMovesPlainNodesFromTheirRestAndPutsThemBack) {
  // Scale keys multiply the rest value and position keys are added to it. With a rest scale of 3
  // the chest goes from 0 to 6, and the lid from y = 1 to 5.
  addFile("rigs/Chest.json", R"({"nodes": ["self", "Lid"], "clips": {"Open": {"length": 1, "keys": {
    "self.scale": [0, 2], "Lid.y": [0, 4], "Lid.alpha": [1, 0], "Lid.picture": [[0.5, "Shapes/Ring"]]}}}})");
  Node& chest = build(R"({"scale": 3, "Puppeteer": {"rig": "Chest"},
    "children": [{"name": "Lid", "position": [1, 1], "Sprite": {"picture": "Shapes/Circle"}}]})");
  Performer& player = *chest.find<Puppeteer>();
  const Sprite& lid = chest.child(0).get<Sprite>();
  player.play(0, "Open");
  // The first pose is applied by play() itself, before a frame runs.
  EXPECT_EQ(chest.localScale().x, 0);
  runSeconds(1.1f);
  EXPECT_EQ(chest.localScale().x, 6);
  EXPECT_NEAR(lid.node().localPosition().y, 5, 0.001f);
  EXPECT_EQ(lid.color.a, 0);
  EXPECT_EQ(lid.picture.name(), "Shapes/Ring");

  player.clearTracks();
  // The rest values are checked after a frame has followed the clearing of the tracks.
  runFrames();
  EXPECT_EQ(chest.localScale().x, 3);
  EXPECT_NEAR(lid.node().localPosition().y, 1, 0.001f);
  EXPECT_EQ(lid.color.a, 1);
  EXPECT_EQ(lid.picture.name(), "Shapes/Circle");
}

} // namespace
} // namespace brixo
