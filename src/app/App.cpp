#include "app/App.h"

#include "base/Random.h"
#include "engine/render/Renderer.h"

namespace brixo {
namespace {

/// Around the picture in a wide window: the menus' backdrop, dimmed, with the picture standing on it.
Surround backdrop() {
  return {.ground = Color::hex(0x37325c),
          .pattern = Picture::load("Kit/Pattern"),
          .patternColor = palette::white.withAlpha(0.05f),
          .tileShare = 256.f / 1920,
          .shadow = palette::ink.withAlpha(0.7f),
          .shadowShare = 0.03f};
}

Engine::Options engineOptions(const App::Options& options) {
  Engine::Options engine{.contentFolders = {App::contentFolder()}, .dataFolder = options.dataFolder};
  if (!options.contentOverlay.empty())
    engine.contentFolders.insert(engine.contentFolders.begin(), options.contentOverlay);
  return engine;
}

} // namespace

App::App(const Options& options) : engine_(engineOptions(options)), sandbox_(engine_, options.sandbox) {
  rng().seed(options.sandbox.seed);
  renderer().surround = backdrop();
}

App::~App() {
  sandbox_.stop();
  scene().clear(); // components may still speak to the world outside as they end
}

std::filesystem::path App::contentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void App::start(std::string_view scene) { sceneLoader().load(scene); }

void App::quit() {
  sandbox_.stop();
  engine_.quit();
}

} // namespace brixo
