/*
 * Builds screens from JSON under one canvas, drives them by pointer and keyboard, and checks
 * layout, clicks and drawing. Boxes are given in canvas units, while results are read in pixels
 * counted from the bottom left. The fixture's helpers for showing, resizing and pointing run
 * frames before they return, because layout and input take effect in a frame. Calling input()
 * directly lets several events fall into the same frame.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

namespace brixo {

// GoogleTest finds this through the namespace of Rect, so it has to stay outside the unnamed
// namespace to be used in failure messages.
void PrintTo(const Rect& area, std::ostream* out) {
  *out << area.x << ", " << area.y << ", " << area.width << " x " << area.height;
}

namespace {

/// The display is 540 x 960 unless a test changes it, so a pixel is two canvas units.
class UiTest : public EngineTest {
protected:
  void show(const std::string& children) {
    root = build(R"({"Canvas": {}, "children": [)" + children + "]}");
    runFrames();
  }

  void resize(int width, int height) {
    service<Display>().width = width;
    service<Display>().height = height;
    runFrames();
  }

  Node& at(std::string_view path) { return *root->findChild(path); }
  Rect pixels(std::string_view path) { return ui().screenArea(at(path)).value(); }
  Input& input() { return service<Input>(); }

  void press(Vec2 point) { input().press(point), runFrames(); }
  void move(Vec2 point) { input().move(point), runFrames(); }
  void release() { input().release(), runFrames(); }
  // The area is read before the press, so a click handler may destroy the node.
  void tap(std::string_view path) { press(pixels(path).centre()), release(); }
  void countClicks(std::string_view path) {
    at(path).get<Button>().onClick([this] { ++clicks; });
  }

  Ref<Node> root;
  int clicks = 0;
};

TEST_F(UiTest, BoxesKeepToTheirAnchorsOnEveryShapeOfScreen) {
  show(R"({"name": "Screen", "template": "Kit/Screen", "children": [
    {"name": "Gear", "position": [-100, -100], "Box": {"anchor": "topRight", "size": [120, 120]}},
    {"name": "Foot", "Box": {"anchor": "bottomEdge", "size": [0, 200], "pivot": [0, 0], "inset": [40, 0]}}]})");
  // The smaller of width / 1080 and height / 1920 sets the scale, which is a half for these three
  // sizes.
  for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
    resize(screen.x, screen.y);
    // The middle is 100 units, or 50 pixels, in from the corner, and half the size is 30 pixels,
    // which makes 80.
    EXPECT_EQ(pixels("Screen/Gear"), (Rect{screen.x - 80, screen.y - 80, 60, 60}));
    EXPECT_EQ(at("Screen/Gear").position().xy(), screen - Vec2(50, 50));
    EXPECT_EQ(pixels("Screen/Foot"), (Rect{20, 80, screen.x - 40, 100}));
  }
  root->get<Canvas>().match = 0;
  // By width alone the scale is 720 / 1080, and 960 pixels divided by that are 1440 units.
  EXPECT_FLOAT_EQ(root->get<Canvas>().size().y, 1440);
}

TEST_F(UiTest, ACameraLeavesTheStripsThatScreensLeaveOnEveryShapeOfScreen) {
  show(R"({"name": "Screen", "template": "Kit/Screen"})");
  Camera& camera = scene().createNode("camera").add<Camera>();
  // The canvas units of the banner's place and of a HUD's row.
  camera.clearBelow = 160.f / 1080;
  camera.drawAbove = 300.f / 1080;
  for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
    resize(screen.x, screen.y);
    const float pixel = 1 / root->get<Canvas>().scale();
    // Both begin 80 pixels up, on the 720 wide screen too, so the camera's fraction follows the
    // canvas scale and not the plain width.
    EXPECT_FLOAT_EQ(camera.screenArea().y, pixels("Screen").y);
    EXPECT_FLOAT_EQ((screen.y - camera.screenArea().top()) * pixel, 300);
  }
}

TEST_F(UiTest, AnchoredNodesCanBeTweenedAndCopied) {
  show(R"({"name": "A", "position": [0, -100], "Box": {"anchor": "top", "size": [100, 100]}})");
  EXPECT_EQ(copyOf(at("A"), {.parent = root}).position(), at("A").position());
  tween::move(at("A"), {100, 200}, 0.1f);
  runFrames(10);
  EXPECT_EQ(pixels("A").centre(), (Vec2{100, 200}));
  // The tween above aims at screen pixels, while this takes canvas units from the anchor: 960 - 60
  // / 2 = 930.
  at("A").get<Box>().slideTo({0, -60}, 0.1f);
  runFrames(10);
  EXPECT_EQ(pixels("A").centre(), (Vec2{270, 930}));
}

TEST_F(UiTest, LayoutsSkipHiddenChildrenAndFitTheRest) {
  show(
      R"({"name": "Row", "Box": {"size": [0, 100]}, "Layout": {"flow": "Row", "spacing": 20, "fit": true}, "children": [
      {"name": "A", "Box": {"size": [100, 40]}}, {"shown": false, "Box": {"size": [500, 40]}},
      {"name": "B", "Box": {"anchor": "tall", "size": [200, 0]}}]},
    {"name": "Grid", "Box": {"anchor": "fill"}, "Layout": {"flow": "Grid", "spacing": 40, "align": "Start"}, "children": [
      {"Box": {"size": [10, 100]}}, {"Box": {"size": [10, 200]}}, {"name": "C", "Box": {"anchor": "wide", "size": [0, 80]}}]})");
  // The widths 100 + 20 + 200 make 160 pixels around the middle at 270. The hidden child takes up
  // neither width nor spacing.
  EXPECT_EQ(pixels("Row"), (Rect{190, 455, 160, 50}));
  EXPECT_EQ(pixels("Row/A"), (Rect{190, 470, 50, 20}));
  EXPECT_EQ(pixels("Row/B"), (Rect{250, 455, 100, 50}));
  // Two columns share 1080 - 40 units, which is 520 units or 260 pixels for one. C lies below the
  // taller box of the first row: 1920 - 200 - 40 - 80 = 1600 units, or 800 pixels.
  EXPECT_EQ(pixels("Grid/C"), (Rect{0, 800, 260, 40}));
}

TEST_F(UiTest, ADialogGrowsWithItsProse) {
  show(R"({"template": "Kit/Dialog", "with": {"Body": {"children": [
    {"template": "Kit/Text", "Label": {"text": "One line", "fit": true}}, {"template": "Kit/Button"}]}}})");
  const float before = pixels("Dialog/Panel").height;
  at("Dialog/Panel/Body/Text").get<Label>().text = "Two\nlines";
  runFrames();
  // One more line at size 46 with a line height of 1.2, halved to get pixels.
  EXPECT_NEAR(pixels("Dialog/Panel").height - before, 46 * 1.2 / 2, 0.01);
  EXPECT_NEAR(pixels("Dialog/Panel/Body/Button").y, pixels("Dialog/Panel/Body").y + 4, 0.01);
}

TEST_F(UiTest, AButtonClicksOnlyWhenReleasedOverItWhileUsable) {
  show(R"({"template": "Kit/Button"})");
  countClicks("Button");
  const Vec2 middle{270, 480};
  // Buttons have to work while game time stands still.
  frameClock().timeScale = 0;
  input().press(middle);
  release();
  EXPECT_EQ(clicks, 1) << "a tap within one frame";

  // None of these may click: released elsewhere, pressed elsewhere, hidden in between, unusable at
  // the release, unusable from the start.
  press(middle), move({5, 5}), release();
  press({5, 5}), move(middle), release();
  press(middle), at("Button").hide(), runFrames(), at("Button").show(), release();
  press(middle), at("Button").get<Button>().usable = false, release();
  tap("Button");
  EXPECT_EQ(clicks, 1);
  // An unusable button still takes the pointer, though it is not listed as reachable.
  EXPECT_TRUE(ui().coversPointer());
  EXPECT_TRUE(ui().reachableButtons().empty());
}

TEST_F(UiTest, AButtonMayDestroyItsScreen) {
  show(R"({"template": "Kit/Button"})");
  // The button is destroyed inside its own click, so nothing may touch it once the handler
  // returns.
  at("Button").get<Button>().onClick([this] { root->destroyNow(); });
  tap("Button");
  EXPECT_FALSE(ui().coversPointer());
}

TEST_F(UiTest, AnOverlaySwallowsPressesEvenWhenFadedUnlessTheButtonIsLifted) {
  show(R"({"template": "Kit/Button"}, {"template": "Kit/Dim", "Group": {"alpha": 0}})");
  countClicks("Button");
  tap("Button");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui().reachableButtons().empty());

  // A canvas of its own with a higher order puts the button above the Dim, which comes later in
  // the scene.
  Canvas& lift = at("Button").add<Canvas>();
  lift.order = 1;
  tap("Button");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui().reachableButtons().size(), 1u);

  lift.setEnabled(false);
  tap("Button");
  EXPECT_EQ(clicks, 1);
  at("Dim").get<Group>().touchable = false;
  tap("Button");
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AListTakesADragFromItsButtonsAndStopsAtItsEnds) {
  show(R"({"template": "Kit/List", "Box": {"size": [760, 200]}, "with": {"Items": {"children": [
    {"name": "A", "template": "Kit/Button"}, {"name": "B", "template": "Kit/Button"}, {"name": "C", "template": "Kit/Button"}]}}})");
  ScrollList& list = at("List").get<ScrollList>();
  countClicks("List/Items/A");
  // C begins below the 200 units in view, and the area given is only the part that shows.
  EXPECT_EQ(pixels("List/Items/C").height, 0);
  EXPECT_FALSE(ui().widgetAt({270, 300})) << "what is cut off takes no press";

  tap("List/Items/A");
  press({270, 480}), move({270, 520});
  EXPECT_FLOAT_EQ(list.offset(), 80);
  move({270, 900}), release(), runFrames(120);
  EXPECT_EQ(clicks, 1);
  // The content of 552 units less the 200 in view is the furthest offset. The drag of 420 pixels
  // asked for 840.
  EXPECT_NEAR(list.offset(), 3 * 168 + 2 * 16 + 16 - 200, 0.1);

  list.centerOn(at("List/Items/B"));
  runFrames();
  EXPECT_NEAR(pixels("List/Items/B").centre().y, 480, 0.01);
  // The pointer was left at 270, 900, off the list, so it goes back before the wheel turns.
  input().move({270, 480}), input().turnWheel(10), runFrames();
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(UiTest, ATextFieldEditsWholeCharactersAndEndsBeforeTheNextClick) {
  show(R"({"template": "Kit/Field", "TextField": {"text": "Zoë", "maxLength": 5}},
          {"template": "Kit/Button", "position": [0, -400]})");
  TextField& field = at("Field").get<TextField>();
  std::vector<std::string> heard;
  const Subscription ended = field.editEnded.subscribe([&](const std::string& text) { heard.push_back(text); });
  at("Button").get<Button>().onClick([&] { heard.push_back("click"); });

  input().type("ignored"), runFrames();
  tap("Field");
  // The ë is deleted, the caret steps before the o, and é, ü and ß go in. The line end is dropped,
  // and x would be a sixth character.
  input().strike(Key::Backspace), input().strike(Key::Left), input().type("é\nüßx"), runFrames();
  input().press(pixels("Button").centre()), release();
  tap("Field");
  input().strike(Key::Home), input().strike(Key::Delete), runFrames();
  EXPECT_EQ(field.text, "éüßo");
  // Escape brings back the text from before this edit, and the end is still announced.
  input().strike(Key::Escape), runFrames();
  EXPECT_THAT(heard, testing::ElementsAre("Zéüßo", "click", "Zéüßo"));
}

TEST_F(UiTest, ATextFieldTakesNoControlsAndCutsAtAWholeCharacter) {
  show(R"({"template": "Kit/Field", "TextField": {"maxLength": 14}})");
  TextField& field = at("Field").get<TextField>();
  tap("Field");
  // U+0085 is a control and is dropped. The text up to the first emoji has 11 code points, which
  // leaves 3 of 14. The family needs 7, four people and three joiners, so it is left out whole.
  input().type("user\u0085359866😀👨‍👩‍👧‍👦"), runFrames();
  EXPECT_EQ(field.text, "user359866😀");
  input().type("e\u0301!"), runFrames();
  EXPECT_EQ(field.text, "user359866😀e\u0301!");
}

TEST_F(UiTest, TheJoystickFloatsToThePressAndLetsGoWhenHidden) {
  show(R"({"template": "Kit/Joystick", "Joystick": {"range": 100}})");
  Joystick& stick = at("Joystick").get<Joystick>();
  const Rect rest = pixels("Joystick/Base");
  press({200, 600});
  EXPECT_EQ(pixels("Joystick/Base").centre(), (Vec2{200, 600}));
  move({201, 600});
  // One pixel out of the range's 50 counts as no push, 25 give a half, and 500 are cut to a length
  // of 1.
  EXPECT_EQ(stick.direction(), Vec2{});
  move({225, 600});
  EXPECT_EQ(stick.direction(), (Vec2{0.5f, 0}));
  move({200, 100});
  EXPECT_EQ(stick.direction(), (Vec2{0, -1}));

  // No release is sent, so hiding alone has to let go of the stick.
  at("Joystick").hide(), at("Joystick").show(), runFrames();
  EXPECT_EQ(stick.direction(), Vec2{});
  EXPECT_EQ(pixels("Joystick/Base"), rest);
}

TEST_F(UiTest, PanelsAndButtonsHideTheWorldBeneathThemButDimsTextAndPointingHandsDoNot) {
  show(R"({"name": "Button", "template": "Kit/Button", "position": [0, 300], "Box": {"size": [400, 200]}},
          {"name": "Dim", "template": "Kit/Plate", "position": [0, -300], "Box": {"size": [400, 200]},
           "Image": {"color": "ink/0.55"}},
          {"name": "Words", "position": [0, 0], "Box": {"size": [400, 200]}, "Label": {"text": "WORDS"}},
          {"name": "Hand", "template": "Kit/Hand", "position": [300, -600]})");
  EXPECT_TRUE(ui().hides(pixels("Button").centre()));
  EXPECT_FALSE(ui().hides(pixels("Dim").centre()));
  EXPECT_FALSE(ui().hides(pixels("Words").centre()));
  EXPECT_FALSE(ui().hides(pixels("Hand").centre()));
  EXPECT_FALSE(ui().hides({10, 10}));
  at("Button").hide();
  runFrames();
  EXPECT_FALSE(ui().hides({270, 630}));
}

TEST_F(UiTest, FillsDrawOnlyTheirShare) {
  show(R"({"name": "Dial", "Box": {"size": [400, 400]},
           "Image": {"picture": "Kit/Disc", "color": "#ff0000", "sweep": "Radial", "fill": 0.3}},
          {"position": [0, 600], "Box": {"size": [800, 100]},
           "Image": {"picture": "Kit/Pill", "color": "#ff0000", "fill": 0.25}})");
  const Bitmap screen = service<Renderer>().capture();
  // The bitmap counts its rows from the top, the points below from the bottom.
  const auto isRed = [&](int x, int y) { return screen.at(x, 960 - y) == Pixel{255, 0, 0, 255}; };
  // A fill of 0.3 covers 108 degrees clockwise from the top. The four points lie at about 45, 98,
  // 135 and 315 degrees.
  EXPECT_TRUE(isRed(320, 530));
  EXPECT_TRUE(isRed(340, 470));
  EXPECT_FALSE(isRed(320, 430));
  EXPECT_FALSE(isRed(220, 530));
  // The pill runs from x 70 to 470, so a quarter of it ends at 170.
  EXPECT_TRUE(isRed(150, 780));
  EXPECT_FALSE(isRed(190, 780));
}

} // namespace
} // namespace brixo
