/*
 * Runs the app in a window. Each pass of the loop turns the window's changes into engine state,
 * advances the engine by the real time since the last pass, draws and then paces itself. A closed
 * window merely requests the quit, so the pass under way still finishes before the loop ends and
 * the app is told.
 */
#include "app/Desktop.h"

#include <chrono>

#include "app/App.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace brixo {
namespace {

void follow(Window::Change change) {
  switch (change) {
    case Window::Change::Minimised: return engine().setPaused(true);
    case Window::Change::Restored: return engine().setPaused(false);
    case Window::Change::FocusLost: return engine().setFocused(false);
    case Window::Change::FocusGained: return engine().setFocused(true);
    case Window::Change::Closed: return engine().requestQuit();
  }
}

} // namespace

void playOnDesktop(App& app, std::string_view firstScene) {
  Window& window = renderer().openWindow("Brixo");
  audio().openDevice();
  app.start(firstScene);

  auto lastFrame = std::chrono::steady_clock::now();
  while (!engine().isQuitRequested()) {
    for (const Window::Change change : window.poll(service<Input>())) follow(change);
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores the new time as it reads the old one, so drawing and pacing count
    // towards the next step.
    engine().frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    if (!engine().isPaused()) renderer().draw();
    window.pace();
  }
  app.quit();
}

} // namespace brixo
