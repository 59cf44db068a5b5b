/*
 * Places sprites, labels, groups, particles and cameras in a scene, renders it and compares
 * pixels. The screen is 100 by 200 pixels with y counted from the bottom, so with the fixture's
 * camera a world point lands at 50 + 10x, 100 + 10y. A change to the scene shows in the pixels
 * only after the next shoot, and runSeconds moves time on for the particles.
 */
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/OffCamera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawing.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

/// A camera shows the origin in the middle of the screen, with ten pixels to a unit.
class WorldTest : public DrawingTest {
protected:
  WorldTest() {
    camera.size = 10;
    camera.background = palette::black;
  }

  static Sprite& square(Pixel color, Vec3 position = {}, Ref<Node> parent = nullptr) {
    Sprite& sprite = scene().createNode("square", parent).add<Sprite>();
    sprite.node().setLocalPosition(position);
    sprite.color = colorOf(color);
    // That is 40 pixels a side, so a square at the origin covers x 30 to 70 and y 80 to 120, the
    // middle included.
    sprite.size = {4, 4};
    return sprite;
  }

  static Particles& emitter(Ref<Node> parent = nullptr) {
    Particles& particles = scene().createNode("emitter", parent).add<Particles>();
    particles.pictures = {flag()};
    return particles;
  }

  Pixel middle() {
    shoot();
    return at(50, 100);
  }

  Camera& camera = scene().createNode("camera").add<Camera>();
};

TEST_F(WorldTest, SortsByOrderThenDepthThenHeightThenScene) {
  Sprite& first = square(red);
  square(green);
  EXPECT_EQ(middle(), green);
  // Lower on the screen counts as nearer, so red now covers the later green.
  first.node().setPosition({0, -1, 0});
  EXPECT_EQ(middle(), red);
  // A greater z lies further back and outweighs the height.
  first.node().setPosition({0, -1, 1});
  EXPECT_EQ(middle(), green);
  first.order = 1;
  EXPECT_EQ(middle(), red);
}

TEST_F(WorldTest, AGroupSortsAndTintsAsOne) {
  DrawGroup& house = scene().createNode("house").add<DrawGroup>();
  square(red, {0, -1}, house.node());
  square(white, {0, 1}, house.node());
  house.color = colorOf(blue);
  // At 0.5 the passer is behind the house, which stands at 0. The children sort by the house's
  // height and not their own, or red at -1 would still cover the passer in the second shot.
  Sprite& passer = square(green, {0, 0.5f});
  EXPECT_EQ(middle(), blue);
  passer.node().setPosition({0, -0.5f});
  EXPECT_EQ(middle(), green);
}

TEST_F(WorldTest, LeavesOutWhatIsHiddenOutOfViewOnAnotherLayerOrOffCamera) {
  struct Panel : Component, OffCamera {};
  camera.layers = {0};
  square(red).node().hide();
  square(red).visible = false;
  square(red).setEnabled(false);
  square(red).node().layer = 3;
  // Its left edge is at 7.5 - 2 = 5.5, just past the view's right edge at 5.
  square(red, {7.5f, 0});
  Node& panel = scene().createNode("panel");
  panel.add<Panel>();
  panel.setPosition({500, 500});
  square(green, {1, 0}, panel);
  // In the world this one stands at the origin, in full view, so only the panel's OffCamera keeps
  // it out.
  square(red, {-500, -500}, panel);
  shoot();
  EXPECT_TRUE(renderer().batch().vertices().empty());

  paint([&](Painter& painter) {
    // The panel becomes the origin at pixel 20, 20 with five pixels to a unit. Green then spans x
    // 15 to 35 and y 10 to 30, which makes 400 pixels.
    painter.transform(Affine::placed({20, 20}, 0, {5, 5}));
    drawSubtree(painter, panel);
  });
  EXPECT_EQ(at(34, 20), green);
  EXPECT_EQ(countOf(green), 400);
}

TEST_F(WorldTest, CamerasConvertPointsAndDrawByDepthIntoTheirViewports) {
  camera.node().setPosition({3, 4, -10});
  EXPECT_EQ(camera.view(), (Rect{-2, -6, 10, 20}));
  EXPECT_EQ(camera.worldToScreen({4, 6}), (Vec2{60, 120}));
  EXPECT_LT(distance(camera.screenToWorld({60, 120}), Vec2{4, 6}), 1e-4f);
  EXPECT_EQ(camera.worldToViewport({8, -1}), (Vec2{1, 0.25f}));

  Camera& inset = scene().createNode("inset").add<Camera>();
  inset.viewport = {0, 0, 0.5f, 0.5f};
  inset.background = colorOf(blue);
  shoot();
  EXPECT_EQ(countOf(blue), 50 * 100);
  EXPECT_EQ(Camera::main().get(), &inset);
  // The inset is now drawn first, and the other camera's background covers it.
  inset.depth = -1;
  shoot();
  EXPECT_EQ(countOf(blue), 0);
  camera.node().hide();
  inset.isMain = false;
  EXPECT_FALSE(Camera::main());
}

TEST_F(WorldTest, SpritesStandOnTheirPivotAndMirrorWhileLabelsDoNot) {
  Sprite& sprite = square(white);
  sprite.picture = flag(R"(data-pivot="0 20" data-unit="5")");
  sprite.size = {};
  WorldLabel& label = sprite.node().add<WorldLabel>();
  label.text = "R7";
  label.size = 3;
  label.visible = false;
  shoot();
  // The pivot lies at pixel 50, 100. The 20 drawing units above it make 4 world units, or 40
  // pixels, so y 135 is near the top.
  EXPECT_EQ(at(55, 135), green);
  sprite.node().setLocalRotation({0, 180, 0});
  shoot();
  EXPECT_EQ(at(45, 135), green);
  sprite.flipX = true;
  shoot();
  EXPECT_EQ(at(55, 135), green);

  std::swap(sprite.visible, label.visible);
  sprite.node().setLocalRotation({});
  shoot();
  const Bitmap upright = screen;
  sprite.node().setLocalScale({-1, 1, 1});
  shoot();
  // Two screens without a label would also be equal.
  EXPECT_GT(countOf(white), 0);
  EXPECT_TRUE(screen.pixels == upright.pixels);
}

TEST_F(WorldTest, ACameraCanLeaveAStripAtTheBottomAlone) {
  square(red);
  // On this screen 0.2 means 20 pixels, a fifth of the width and not of the height. The origin
  // moves to the middle of what is left: 20 + 180 / 2 = 110.
  camera.clearBelow = 0.2f;
  shoot();
  EXPECT_EQ(camera.screenArea(), (Rect{0, 20, 100, 180}));
  EXPECT_EQ(camera.worldToScreen(Vec2{}), (Vec2{50, 110}));
  EXPECT_EQ(at(50, 110), red);
  EXPECT_EQ(at(50, 10), (Pixel{0x23, 0x20, 0x3a, 0xff}));
  EXPECT_EQ(at(5, 30), black);
}

TEST_F(WorldTest, ALabelWithAFloorKeepsItsSizeOnTheScreenAsTheCameraDrawsBack) {
  WorldLabel& label = scene().createNode("label").add<WorldLabel>();
  label.text = "8";
  label.outline = 0;
  label.color = colorOf(red);
  label.least = 0.2f;
  // Rows of the screen that show the label.
  const auto height = [this] {
    shoot();
    int low = screen.height, high = -1;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x)
        if (at(x, y) == red) low = std::min(low, y), high = std::max(high, y);
    return high - low;
  };
  label.size = 3;
  const int near = height();
  // Three times the view would cut the label to a third of its height, but the floor keeps it
  // above half.
  camera.size = 30;
  const int far = height();
  EXPECT_GT(far, near / 2);
  label.least = 0;
  EXPECT_LT(height(), near / 2);
}

TEST_F(WorldTest, ACameraCanDrawOnAboveItsFrame) {
  square(red);
  square(green, {0, 11.5f});
  camera.drawAbove = 0.2f;
  shoot();
  // The frame's 20 units now share 180 pixels, 9 to a unit. Green begins at 9.5 units, so it
  // crosses the frame's top at 10 into the strip, where row 195 shows it.
  EXPECT_EQ(camera.screenArea(), (Rect{0, 0, 100, 180}));
  EXPECT_EQ(camera.view().top(), 10);
  EXPECT_EQ(camera.worldToScreen(Vec2{}), (Vec2{50, 90}));
  EXPECT_EQ(at(50, 90), red);
  EXPECT_EQ(at(50, 195), green);
}

TEST_F(WorldTest, LabelsThatWouldOverlapStackWithTheHigherOrderInPlace) {
  const auto label = [](Pixel color, int order, Vec3 position) -> WorldLabel& {
    WorldLabel& one = scene().createNode("label").add<WorldLabel>();
    one.node().setPosition(position);
    one.text = "88";
    one.size = 2;
    one.outline = 0;
    one.color = colorOf(color);
    one.order = order;
    return one;
  };
  // Rows of the screen, from the bottom, that show the colour.
  const auto rows = [this](Pixel color) {
    std::pair<int, int> span{screen.height, -1};
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x)
        if (at(x, y) == color) span = {std::min(span.first, y), std::max(span.second, y)};
    return span;
  };
  label(green, 90, {0, 0.5f});
  WorldLabel& carried = label(red, 100, {0.5f, 0});
  shoot();
  const auto [redLow, redHigh] = rows(red);
  const auto [greenLow, greenHigh] = rows(green);
  EXPECT_NEAR((redLow + redHigh) / 2.f, 100, 2);
  // Green was placed only half a unit higher, so unstacked the two would share rows.
  EXPECT_GT(greenLow, redHigh);
  EXPECT_LT(greenHigh, 160);

  // One that yields makes way for a lower order, which stays where it stands.
  carried.yields = true;
  shoot();
  // The value of redHigh is from the first shot: green is back in its own place, among rows that
  // red held before.
  EXPECT_LT(rows(green).first, redHigh);
  EXPECT_GT(rows(red).first, rows(green).second);
}

TEST_F(WorldTest, ParticlesRunWithTheirLayersAndDieOut) {
  Particles &sparks = emitter(), &smoke = emitter(sparks.node());
  sparks.clear();
  sparks.burst = 5;
  smoke.rate = 10;
  smoke.duration = 0.55f;
  smoke.delay = 0.2f;
  EXPECT_FALSE(sparks.isPlaying());
  sparks.play();
  runSeconds(0.1f);
  EXPECT_EQ(std::pair(sparks.count(), smoke.count()), std::pair(5ul, 0ul));
  runSeconds(1);
  // Ten a second for 0.55 seconds give 5 whole particles of smoke. They also keep the sparks
  // playing, whose own five are gone by now.
  EXPECT_EQ(std::pair(sparks.count(), smoke.count()), std::pair(0ul, 5ul));
  EXPECT_TRUE(sparks.isPlaying());
  runSeconds(1);
  EXPECT_FALSE(sparks.isPlaying());

  smoke.loop = smoke.prewarm = true;
  smoke.node().hide();
  smoke.node().show();
  // This is shorter than the smoke's delay of 0.2, so prewarming has to pass over the delay as
  // well.
  runSeconds(0.02f);
  EXPECT_NEAR(smoke.count(), 10, 1);
  smoke.node().hide();
  EXPECT_EQ(smoke.count(), 0u);
}

TEST_F(WorldTest, ParticlesLeaveWhereTheEmitterWasPutAndStayBehind) {
  Particles& particles = emitter();
  particles.burst = 1;
  particles.direction = {90, 90};
  particles.speed = {8, 8};
  particles.gravity = {0, -8};
  particles.life = {9, 9};
  particles.size = {4, 4};
  particles.node().setPosition({2, 0});
  // After one second the height is 8 - 8 / 2 = 4 units, so the particle's middle is at pixel 70,
  // 140 and it covers x 50 to 90 and y 120 to 160.
  runSeconds(1);
  particles.node().setPosition({-300, 0});
  shoot();
  EXPECT_EQ(at(55, 155), green);
  EXPECT_EQ(at(85, 125), blue);
}

} // namespace
} // namespace brixo
