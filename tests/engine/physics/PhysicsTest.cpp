/*
 * Checks areas: when triggers report an entry, which shapes overlap, and which area a ray hits
 * first. Entries are found as frames run, so those tests move nodes, run frames and compare the
 * names collected by the fixture. Overlap and ray queries are asked directly after a change, with
 * no frame between, and must already see it.
 */
#include "engine/physics/Area.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using namespace testing;

class PhysicsTest : public EngineTest {
protected:
  Area& area(std::string_view json) { return build(json).get<Area>(); }

  Area& trigger() {
    Area& made = area(R"({"Area": {"radius": 1, "trigger": true}})");
    // Nobody holds this subscription, so it has to be kept explicitly.
    made.onEnter.subscribe([this](Area& other) { entered_.push_back(other.node().name); }).keepForever();
    return made;
  }

  std::vector<std::string> enteredNextFrames() {
    // The second frame would reveal an entry that is raised again while the areas merely stay in
    // touch.
    runFrames(2);
    return std::exchange(entered_, {});
  }

private:
  std::vector<std::string> entered_;
};

TEST_F(PhysicsTest, ATriggerIsRaisedOnceForEachEntry) {
  Area& hazard = trigger();
  // The two triggers overlap, yet the first check expects no entry: triggers do not report one
  // another.
  trigger().node().setPosition({-1, 0});
  Node& team = area(R"({"name": "Team", "position": [5, 0], "Area": {}})").node();
  EXPECT_THAT(enteredNextFrames(), IsEmpty());
  team.setPosition({1.4f, 0});
  EXPECT_THAT(enteredNextFrames(), ElementsAre("Team"));
  // The centres are now about 1.98 apart instead of 1.4, which counts as leaving, so coming back
  // is a new entry.
  team.setPosition({1.4f, 1.4f});
  EXPECT_THAT(enteredNextFrames(), IsEmpty());
  team.setPosition({1, 0});
  EXPECT_THAT(enteredNextFrames(), ElementsAre("Team"));

  hazard.setEnabled(false);
  EXPECT_THAT(enteredNextFrames(), IsEmpty());
  // Team has not moved, but switching the trigger off made it forget who was inside.
  hazard.setEnabled(true);
  EXPECT_THAT(enteredNextFrames(), ElementsAre("Team"));
  team.hide();
  // No frame runs between hiding and showing, so the hiding itself must end the contact.
  team.show();
  EXPECT_THAT(enteredNextFrames(), ElementsAre("Team"));
}

TEST_F(PhysicsTest, ASubscriberCanCallOffTheOtherEntriesOfTheFrame) {
  Area& shot = trigger();
  area(R"({"name": "First", "Area": {}})");
  Node& second = area(R"({"name": "Second", "Area": {}})").node();
  area(R"({"name": "Third", "Area": {}})");
  area(R"({"name": "Fourth", "Area": {}})");
  const Subscription hit = shot.onEnter.subscribe(
      [&](Area& other) { other.node().name == "First" ? second.destroyNow() : shot.node().hide(); });
  // All four touch the trigger in the same frame. First destroys Second before its turn, and Third
  // hides the trigger, which calls off Fourth.
  EXPECT_THAT(enteredNextFrames(), ElementsAre("First", "Third"));
}

TEST_F(PhysicsTest, ShapesFollowTheirNodesAtOnce) {
  Area& plank = area(R"({"scale": [-2, 1], "Area": {"size": [2, 1], "center": [1, 0]}})");
  plank.node().setPosition({100, 0});
  // The scale of -2 mirrors the centre to 2 left of the node and widens the box to 4, so it spans
  // 96 to 100.
  EXPECT_EQ(plank.bounds(), (Rect{96, -0.5f, 4, 1}));
  // Edges that just touch count as hits. The last two circles are measured against the corner
  // (100, 0.5): about 0.85 away is within the radius of 1, about 1.13 is not, although its
  // bounding box overlaps.
  const std::pair<Shape, bool> cases[] = {
      {Shape::point({97, 0.2f}), true},          {Shape::point({96, 0.5f}), true},
      {Shape::point({95.99f, 0}), false},        {Shape::box({101, 0}, {2, 2}), true},
      {Shape::box({101.01f, 0}, {2, 2}), false}, {Shape::box({98, 0}, {50, 50}), true},
      {Shape::circle({100.6f, 1.1f}, 1), true},  {Shape::circle({100.8f, 1.3f}, 1), false},
  };
  for (const auto& [shape, hits] : cases) {
    EXPECT_EQ(physics().overlapping(shape).size(), hits) << shape.center.x << ", " << shape.center.y;
  }
  plank.node().setLocalAngle(45);
  EXPECT_TRUE(physics().areaAt({98, -2}));
  // This point was inside before the turn. Now it lies about 1.06 from the middle line of the
  // plank, which reaches 0.5 to either side.
  EXPECT_FALSE(physics().areaAt({98, -0.5f}));
}

TEST_F(PhysicsTest, ARayHitsTheNearestShownAreaOfItsLayers) {
  const Ref<Area> room = area(R"({"layer": 3, "position": [0, 0, 2], "Area": {}})");
  const Ref<Area> nearRoom = area(R"({"layer": 3, "position": [0, 0, 1], "Area": {}})");
  const Ref<Area> hero = area(R"({"layer": 31, "Area": {}})");
  EXPECT_EQ(physics().areaAt({}), hero);
  // The smaller z is nearer. The mask has one bit for each layer, unsigned so that layer 31 fits
  // too.
  EXPECT_EQ(physics().areaAt({}, 1u << 3), nearRoom);
  EXPECT_FALSE(physics().areaAt({}, 1u << 4));
  room->node().hide();
  nearRoom->setEnabled(false);
  EXPECT_FALSE(physics().areaAt({}, 1u << 3));
  room->node().show();
  // The disabled nearRoom is left out, and room comes before hero although hero is nearer.
  EXPECT_THAT(physics().overlapping(Shape::point({})), ElementsAre(room, hero));
}

} // namespace
} // namespace brixo
