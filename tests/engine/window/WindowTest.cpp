#include "engine/window/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/window/Display.h"
#include "engine/window/Input.h"

namespace brixo {
namespace {

using testing::ElementsAre;

class WindowTest : public testing::Test {
protected:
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

  Display display;
  Input input;
  Window window{display, {.offScreen = true}};
};

TEST(WindowShape, KeepsAPortraitPictureInTheMiddle) {
  EXPECT_EQ(Window::pictureIn(540, 1200), (PixelArea{0, 0, 540, 1200}));
  EXPECT_EQ(Window::pictureIn(1920, 1080), (PixelArea{555, 0, 810, 1080}));
  EXPECT_EQ(Window::pictureIn(300, 1000), (PixelArea{0, 150, 300, 700}));
}

TEST_F(WindowTest, TwoClicksWithinAFrameAreTwoTapsWithYUp) {
  for (const int x : {10, 300}) {
    mouse(SDL_MOUSEBUTTONDOWN, x, 0);
    mouse(SDL_MOUSEBUTTONUP, x, 0);
  }
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, -5, 5);
  for (const float x : {10.5f, 300.5f}) {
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
  EXPECT_THAT(input.keystrokes(), ElementsAre(Input::Keystroke("é"), Input::Keystroke(Key::Backspace)));
}

TEST_F(WindowTest, MinimisingLiftsTheFingerAndEachChangeIsToldOnce) {
  using enum Window::Change;
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  happen(SDL_WINDOWEVENT_RESTORED);
  happen(SDL_WINDOWEVENT_MINIMIZED);
  happen(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_THAT(frame(), ElementsAre(Minimised));
  EXPECT_FALSE(input.pointerHeld());
  happen(SDL_WINDOWEVENT_MAXIMIZED);
  push({.type = SDL_QUIT});
  EXPECT_THAT(frame(), ElementsAre(Restored, Closed));
}

} // namespace
} // namespace brixo
