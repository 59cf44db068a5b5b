/*
 * Checks how a window's pixels become the game's display and how SDL events become input, using
 * off-screen windows. Events are pushed into SDL's queue, Window::poll hands them to the Input,
 * and Input::beginFrame then makes them readable, in that order. Window coordinates count down
 * from the top left, display coordinates up from the picture's bottom left.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Service.h"
#include "engine/window/Display.h"
#include "engine/window/Frame.h"
#include "engine/window/Input.h"

namespace brixo {
namespace {

using testing::ElementsAre;

class WindowTest : public testing::Test {
protected:
  // Polls once beforehand, so that events from opening the window do not turn up in a test.
  WindowTest() { frame(); }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    push({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  static void happen(Uint8 event) { push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

  std::vector<Window::Change> frame() {
    auto changes = window.poll(input);
    input.beginFrame();
    return changes;
  }

  // The order matters: members are built from the top down, and the window needs the display to
  // exist.
  Display display;
  Provided<Display> providedDisplay{display};
  Input input;
  Window window{display, {.offScreen = true}};
};

TEST(WindowShape, KeepsTheLargestUprightPictureBetween9By21And3By4InTheMiddle) {
  // At 1280 by 720 the widest picture is 720 * 3 / 4 = 540, with (1280 - 540) / 2 = 370 to its
  // left. At 300 by 1000 the tallest is 300 * 21 / 9 = 700. A margin of 277.5 rounds down, yet the
  // 1 by 1 window keeps a picture of one pixel.
  const std::pair<std::pair<int, int>, PixelArea> cases[] = {
      {{540, 960}, {0, 0, 540, 960}},
      {{540, 1200}, {0, 0, 540, 1200}},
      {{720, 960}, {0, 0, 720, 960}},
      {{540, 1260}, {0, 0, 540, 1260}},
      {{1280, 720}, {370, 0, 540, 720}},
      {{1920, 1080}, {555, 0, 810, 1080}},
      {{960, 540}, {277, 0, 405, 540}},
      {{1000, 1000}, {125, 0, 750, 1000}},
      {{900, 1000}, {75, 0, 750, 1000}},
      {{300, 1000}, {0, 150, 300, 700}},
      {{1, 1}, {0, 0, 1, 1}},
  };
  for (const auto& [window, picture] : cases) {
    const Frame frame = Frame::within(window.first, window.second);
    EXPECT_EQ(frame.picture(), picture) << window.first << "x" << window.second;
    EXPECT_EQ(frame.fillsWindow(), picture.width == window.first && picture.height == window.second);
  }
}

TEST(WindowShape, CountsTheDisplayFromThePicturesBottomLeft) {
  const Frame frame = Frame::within(1280, 720);
  EXPECT_EQ(frame.toDisplay({370, 720}), (Vec2{0, 0}));
  EXPECT_EQ(frame.toDisplay({910, 0}), (Vec2{540, 720}));
  // A point beside the picture keeps its distance and is not moved to the edge.
  EXPECT_EQ(frame.toDisplay({100, 100}), (Vec2{-270, 620}));
  EXPECT_EQ(frame.toWindow(frame.toDisplay({123, 456})), (Vec2{123, 456}));
}

TEST(WindowShape, AWideWindowTakesPressesOnItsPictureAloneAndTheGameSeesThePicture) {
  Display display;
  const Provided<Display> provided{display};
  Input input;
  Window window{display, {.offScreen = true, .width = 1280, .height = 720}};
  EXPECT_EQ(display.size(), (Vec2{540, 720}));

  // Whether the click pressed the game. What follows a release may wait for the next poll, so it takes two.
  const auto click = [&](int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
      SDL_PushEvent(&event);
    }
    bool pressed = false;
    for (int poll = 0; poll < 2; ++poll) {
      window.poll(input);
      input.beginFrame();
      pressed = pressed || input.pointerDown();
    }
    return pressed;
  };
  EXPECT_TRUE(click(400, 100));
  // A press counts at the middle of its pixel: 400 + 0.5 - 370 = 30.5 and 720 - 100 - 0.5 = 619.5.
  EXPECT_EQ(input.pressPoint(), (Vec2{30.5f, 619.5f}));
  // The picture spans x 370 to 910, so 369 is the first pixel outside it on the left.
  for (const auto& [x, y] : {std::pair(100, 100), std::pair(369, 700), std::pair(911, 10), std::pair(1279, 719)}) {
    EXPECT_FALSE(click(x, y)) << x << "," << y;
  }
  EXPECT_TRUE(click(371, 719));
  EXPECT_EQ(input.pressPoint(), (Vec2{1.5f, 0.5f}));
}

TEST(WindowShape, TheWheelTurnsNothingOverTheBackdrop) {
  Display display{.width = 540, .height = 720};
  const Provided<Display> provided{display};
  Input input;
  const auto turnAt = [&](Vec2 pointer) {
    input.move(pointer);
    input.turnWheel(2);
    input.beginFrame();
    return input.wheel();
  };
  EXPECT_EQ(turnAt({30, 600}), 2);
  for (const Vec2 backdrop : {Vec2{-1, 600}, Vec2{541, 10}, Vec2{30, -1}}) EXPECT_EQ(turnAt(backdrop), 0);
}

TEST_F(WindowTest, TwoClicksWithinAFrameAreTwoTapsWithYUp) {
  for (const int x : {10, 300}) {
    mouse(SDL_MOUSEBUTTONDOWN, x, 0);
    mouse(SDL_MOUSEBUTTONUP, x, 0);
  }
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  // Neither this press outside the picture nor the right button above may become a third tap,
  // which the last frame checks.
  mouse(SDL_MOUSEBUTTONDOWN, -5, 5);
  for (const float x : {10.5f, 300.5f}) {
    // One frame takes one click, and the second click waits in line for the next.
    frame();
    EXPECT_TRUE(input.pointerDown() && input.pointerUp() && !input.pointerHeld());
    EXPECT_EQ(input.pressPoint(), (Vec2{x, 959.5f}));
  }
  frame();
  EXPECT_FALSE(input.pointerDown() || input.pointerUp());
}

TEST_F(WindowTest, KeepsTypingInOrder) {
  push({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
  push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
  frame();
  // Text and keys share one list, or the Backspace could be applied before the é it should delete.
  EXPECT_THAT(input.keystrokes(), ElementsAre(Input::Keystroke("é"), Input::Keystroke(Key::Backspace)));
}

TEST_F(WindowTest, MinimisingLiftsTheFingerAndEachChangeIsToldOnce) {
  using enum Window::Change;
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  // Nothing was minimised before, so this is not reported.
  happen(SDL_WINDOWEVENT_RESTORED);
  happen(SDL_WINDOWEVENT_MINIMIZED);
  happen(SDL_WINDOWEVENT_MINIMIZED);
  // The second minimising adds no change, and the press ends although no button release was
  // pushed.
  EXPECT_THAT(frame(), ElementsAre(Minimised));
  EXPECT_FALSE(input.pointerHeld());
  // Maximising also ends the minimised state and is reported as Restored.
  happen(SDL_WINDOWEVENT_MAXIMIZED);
  push({.type = SDL_QUIT});
  EXPECT_THAT(frame(), ElementsAre(Restored, Closed));
}

} // namespace
} // namespace brixo
