/*
 * Tests the scene from the life of its nodes to templates, loading and pooling. Most tests build
 * nodes from JSON with a `Witness` on them, run some frames, and compare the hooks that it wrote
 * into the shared string `calls`. The order in that string is what is being tested, so taking it
 * also empties it, and each check sees only what happened since the last.
 */
#include <cstring>
#include <thread>

#include "engine/content/Register.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string calls;

/// Writes down its hooks, and throws in the one that `throwsIn` names.
class Witness : public Component {
public:
  // References inside a list of records take a different path from direct fields, and this gives
  // the copy and error tests such a case.
  struct Link {
    static constexpr auto fields() { return Fields{FIELD(to)}; }
    Ref<Witness> to;
  };

  static constexpr auto fields() { return Fields{FIELD(throwsIn), FIELD(other), FIELD(links), FIELD(count)}; }

  std::string throwsIn;
  Ref<Node> other;
  std::vector<Link> links;
  int count = 0;

private:
  void note(std::string_view hook) {
    // The hook is noted before it may throw, so a failing one still shows in `calls`.
    calls += fmt::format("{}.{} ", node().name, hook);
    if (hook == throwsIn) throw std::runtime_error("boom");
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
};
REGISTER_COMPONENT(Witness);

class Scenes : public EngineTest {
protected:
  void SetUp() override { calls.clear(); }
  static std::string takeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Scenes, CreatesAllThenStartsAllThenUpdatesAllAndHiddenNodesWait) {
  // The hidden node's component is not even created until the node is first shown.
  Node& a = build(R"({"name":"a","Witness":{},"children":[
    {"name":"hidden","shown":false,"Witness":{}}, {"name":"b","Witness":{}}]})");
  // All are created before any is enabled, and no start comes before the first frame.
  EXPECT_EQ(takeCalls(), "a.create b.create a.enable b.enable ");
  runFrames();
  EXPECT_EQ(takeCalls(), "a.start b.start a.update b.update ");

  a.findChild("hidden")->show();
  // Switching off the component and hiding its node both end in the same disable hook, and neither
  // gets an update in the next frame.
  a.get<Witness>().setEnabled(false);
  a.findChild("b")->hide();
  runFrames();
  EXPECT_EQ(takeCalls(), "hidden.create hidden.enable a.disable b.disable hidden.start hidden.update ");
}

TEST_F(Scenes, AnExceptionEndsOnlyItsHookAndNoFramesRunWhilePaused) {
  build(R"({"name":"a","Witness":{"throwsIn":"start"},"children":[{"name":"b","Witness":{}}]})");
  takeCalls();
  runFrames();
  // The failed start of a stops neither b's start nor a's own update.
  EXPECT_EQ(takeCalls(), "a.start b.start a.update b.update ");
  EXPECT_THAT(takeErrors(), ElementsAre("Witness on a: boom"));

  engine().setPaused(true);
  runFrames(5);
  engine().setPaused(false);
  EXPECT_EQ(takeCalls(), "a.pause b.pause a.resume b.resume ");
  // The five paused frames do not count, which leaves the one from before the pause.
  EXPECT_EQ(frameClock().frame(), 1);
}

TEST_F(Scenes, DestructionWaitsForTheFramesEndAndTakesTheChildrenOfThatMoment) {
  const Ref<Node> room = build(R"({"name":"room","Witness":{},"children":[{"name":"hero","Witness":{}}]})");
  const Ref<Node> hero = room->findChild("hero");
  const Ref<Witness> witness = room->find<Witness>();
  runFrames();
  // This only marks the node: it stays alive, and is updated once more, until the end of the
  // frame.
  room->destroy();
  // The hero leaves after the call but before the frame ends, and so survives, while the latecomer
  // joins in the same span and goes with the room.
  hero->setParent(nullptr);
  const Ref<Node> latecomer = room->addChild("latecomer");
  EXPECT_TRUE(room);

  takeCalls();
  runFrames();
  EXPECT_EQ(takeCalls(), "room.update hero.update room.disable room.destroy ");
  EXPECT_TRUE(hero);
  // A new node may take over the memory of a destroyed one, and the old references must still read
  // as empty.
  scene().createNode("takes a freed slot");
  EXPECT_FALSE(room || witness || latecomer);
  EXPECT_THROW(witness->count++, std::logic_error);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPlacement) {
  Node& from = build(R"({"position":[10,0],"scale":2,"rotation":90,"children":[{"position":[1,0]}]})");
  Node& to = build(R"({"position":[0,5],"scale":4})");
  Node& child = from.child(0);
  // The local [1,0] is doubled to [2,0], turned by 90 degrees to [0,2], and moved by [10,0] to
  // [10,2].
  EXPECT_NEAR(distance(child.position(), {10, 2}), 0, 1e-5);
  child.setParent(to);
  EXPECT_NEAR(distance(child.position(), {10, 2}), 0, 1e-5);
  // The world scale of 2 under a parent of scale 4 leaves a local scale of 0.5.
  EXPECT_EQ(child.localScale(), Vec3::all(0.5f));
  EXPECT_EQ(child.rotation().z, 90);
  to.moveBy({1, 1});
  EXPECT_NEAR(distance(child.position(), {11, 3}), 0, 1e-5);
  // A node may not be placed below its own child, which would close a loop.
  EXPECT_THROW(to.setParent(child), std::logic_error);

  child.turnTowards(child.position() + Vec3{3, 4, 12});
  // The offset has length 13, as 9 + 16 + 144 = 169, so dividing by 13 gives the direction.
  EXPECT_NEAR(distance(child.placement().zAxis.normalized(), Vec3{3, 4, 12} / 13), 0, 1e-5);
}

/// The whole placement of a node, worked out from nothing.
Placement placementAfresh(const Node& node) {
  // It multiplies from the top of the scene down to the node and uses local values only, so
  // nothing that the nodes remember can slip in, apart from the placement of the top itself.
  const Ref<Node> parent = node.parent();
  return (parent ? placementAfresh(*parent) : scene().top().placement()) *
         Placement::of(node.localPosition(), node.localRotation(), node.localScale());
}

// Comparing bytes allows no tolerance and tells 0 from -0, which == would not.
bool sameBits(const Placement& a, const Placement& b) { return std::memcmp(&a, &b, sizeof(Placement)) == 0; }

TEST_F(Scenes, APlacementKeptInPartIsToTheBitTheOneWorkedOutAfresh) {
  Node& outer = build(R"({"position":[3,1],"scale":2,"rotation":30,"children":[
    {"position":[1,2],"rotation":15,"children":[{"position":[0.1,1]}]}]})");
  Node& middle = outer.child(0);
  Node& inner = middle.child(0);
  // Each check also reads all three placements, so the next change meets nodes whose placement was
  // just worked out.
  const auto expectAfresh = [&](std::string_view after) {
    for (const Node* node : {&outer, &middle, &inner}) {
      EXPECT_TRUE(sameBits(node->placement(), placementAfresh(*node))) << after << ": " << node->path();
    }
    const Vec3 point{5, 5, 1};
    EXPECT_EQ(middle.toLocal(point), placementAfresh(middle).unapply(point)) << after;
  };
  inner.moveBy({0.3f, -0.7f});
  expectAfresh("a move");
  outer.setLocalRotation({0, 0, 75});
  expectAfresh("a turn above a move");
  middle.setLocalPosition({-2, 0.5f});
  // Both changes are made before anything is read, so the inner node has to notice the two
  // together.
  outer.setLocalScale(3);
  expectAfresh("a scale above a move");
  inner.moveBy({1, 1});
  inner.setLocalAngle(40);
  expectAfresh("a move and a turn of its own");
  middle.setLocalRotation({10, 0, 20});
  // The target is a world point, and it can only be met if the turn above, not yet read, is taken
  // into account.
  inner.setPosition({5, 5, 1});
  expectAfresh("a move to a point after the axes above turned");
  // The local values stay, so the world placement has to change with the new parent.
  middle.setParent(build(R"({"position":[-1,4],"scale":0.5,"rotation":-60})"), Keep::Local);
  expectAfresh("a move to another parent");
}

TEST_F(Scenes, ACopyIsDeepAndItsInnerRefsPointInsideIt) {
  Node& world = build(R"({"children":[{"name":"outside"},
    {"name":"lock","shown":false,"Witness":{"other":"outside","count":3,"links":[{"to":"key"},{"to":"."}]},
     "children":[{"name":"key","Witness":{}}]}]})");
  // The original is hidden and never created, so the hooks below come from the copy alone.
  Witness& copy = copyOf(world.child(1).get<Witness>(), {.position = Vec3{4, 5}, .shown = true});
  EXPECT_EQ(takeCalls(), "lock.create key.create lock.enable key.enable ");
  EXPECT_EQ(copy.count, 3);
  // A reference to a node outside the copied branch still points to the original target.
  EXPECT_EQ(copy.other.get(), &world.child(0));
  // "key" and "." lie inside the branch, so they must lead to the copy's own child and to the copy
  // itself.
  EXPECT_EQ(&copy.links[0].to->node(), &copy.node().child(0));
  EXPECT_EQ(copy.links[1].to.get(), &copy);
  EXPECT_EQ(copy.node().position(), Vec3(4, 5));
}

TEST_F(Scenes, TemplatesNestWithOverridesAndMayNameEachOther) {
  // "Face" is looked up within each instance of the template, so two instances in one parent do
  // not share it.
  addFile("templates/Inner.json",
          R"({"Witness":{"count":1,"other":"Face"},"children":[{"name":"Face","Witness":{"count":2}}]})");
  addFile("templates/Outer.json", R"({"Witness":{"other":"@Friend"},"children":[
    {"template":"Inner","name":"First"},
    {"template":"Inner","name":"Second","Witness":{"count":5},"with":{"Face":{"Witness":{"count":6}}}}]})");
  // The two templates refer to each other. That is allowed for references, while a template that
  // nests itself is an error.
  addFile("templates/Friend.json", R"({"Witness":{"other":"@Outer:Second/Face"}})");

  Witness& outer = create<Witness>("Outer");
  std::vector<int> counts;
  for (const auto& witness : outer.node().allBelow<Witness>()) counts.push_back(witness->count);
  // Parents come before children: the outer node has the default 0, the first instance keeps 1 and
  // 2, and the second is overridden to 5 and 6.
  EXPECT_THAT(counts, ElementsAre(0, 1, 2, 5, 6));
  EXPECT_EQ(outer.node().child(1).get<Witness>().other, outer.node().findChild("Second/Face"));
  // A name with @ leads to the template itself and not to a copy in the scene.
  EXPECT_FALSE(outer.other->isShownInScene());
  // The way back also ends in the template `Outer`, not in the copy created above.
  EXPECT_EQ(outer.other->get<Witness>().other, content().templateAt("Outer").findChild("Second/Face"));
}

TEST_F(Scenes, BadContentNamesTheFileAndTheFieldAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Witnes":{}})", "Bad.json: Witnes: unknown component"},
      {R"({"children":[{"name":"x","Witness":{"cuont":1}}]})", "Bad.json: children[x].Witness.cuont: unknown field"},
      {R"({"Witness":{"count":1.5}})", "Witness.count: must be a whole number"},
      {R"({"Witness":{"links":[{"to":"nobody"}]}})", "Witness.links[0].to: there is no Witness at \"nobody\""},
      {R"({"Witness":{"other":"x"},"children":[{"name":"x"},{"name":"x"}]})", "fits more than one node"},
      {R"({"template":"Nowhere"})", "Bad.json: template: templates/Nowhere.json is missing"},
      {R"({"template":"Bad"})", "contains itself"},
      {R"({"name":)", "Bad.json: [json"},
  };
  for (const auto& [json, message] : cases) {
    // Every case replaces the same file, so each create has to read it anew.
    addFile("templates/Bad.json", json);
    EXPECT_THAT([] { create("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  // A load that fails midway must not leave a partly built node waiting backstage.
  EXPECT_EQ(scene().backstage().childCount(), 0);
  // A path that climbs out of the content folder counts as not there.
  EXPECT_FALSE(contentFiles().exists("../content/settings.json"));
}

TEST_F(Scenes, ABackgroundLoadIsHeldAndThenReplacesAllButKeptRoots) {
  addFile("scenes/Next.json", R"({"children":[{"name":"new","Witness":{}}]})");
  const Ref<Node> old = scene().createNode("old");
  const Ref<Node> kept = old->addChild("kept");
  // It is a child of a node that is about to go, and must outlive it.
  kept->keepAcrossScenes();

  const auto load = sceneLoader().loadInBackground("Next");
  load->mayActivate = false;
  // Ten frames are enough to finish loading, and while activation is held back the old scene stays
  // and no hook runs.
  runFrames(10);
  EXPECT_EQ(load->progress, SceneLoad::ready);
  EXPECT_TRUE(old && !load->isDone && calls.empty());

  load->mayActivate = true;
  // In a single frame the old nodes go and the new ones are created, enabled, started and updated.
  runFrames();
  EXPECT_TRUE(!old && kept && load->isDone);
  EXPECT_EQ(takeCalls(), "new.create new.enable new.start new.update ");
}

TEST_F(Scenes, APoolLendsACopyAgainWithoutCreatingItAgain) {
  const Node& original = build(R"({"name":"p","shown":false,"Witness":{}})");
  Pool& pool = Pool::named("Units");
  Node& first = pool.take(original);
  // The owner stands for this one loan and not for the node, so it ends when the copy is given
  // back, even if the same copy is lent again.
  const Owner firstLoan = pool.loanOf(first);
  pool.giveBack(first);
  // Giving back twice must not put the copy in the pool twice, or the two takes below could both
  // receive it.
  pool.giveBack(first);

  EXPECT_EQ(&Pool::named("Units").take(original), &first);
  // The second loan only enables the copy again: there is one create for two enables.
  EXPECT_EQ(takeCalls(), "p.create p.enable p.disable p.enable ");
  EXPECT_TRUE(!firstLoan && pool.loanOf(first));
  EXPECT_NE(&pool.take(original), &first);
  pool.giveAllBack();
  EXPECT_FALSE(first.isShown());
  // Stocking works both ways: the pool grows to 5 copies and then shrinks to 1. The frame in
  // between lets the destroyed ones go before they are counted.
  for (const int count : {5, 1}) {
    pool.stock(original, count);
    runFrames();
    EXPECT_EQ(pool.node().childCount(), count);
  }
}

TEST_F(Scenes, TheDispatcherRunsWorkOfOtherThreadsOnTheMainOne) {
  std::thread::id ranOn;
  // The posting thread has ended before the frame runs, so the dispatcher must hold the work until
  // then.
  std::thread([&] { dispatcher().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  runFrames();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace brixo
