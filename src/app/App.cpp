#include "app/App.h"

#include "base/Random.h"

namespace brixo {
namespace {

Engine::Options engineOptions(const App::Options& options) {
  Engine::Options engine{.contentFolders = {App::contentFolder()}, .dataFolder = options.dataFolder};
  if (!options.contentOverlay.empty())
    engine.contentFolders.insert(engine.contentFolders.begin(), options.contentOverlay);
  return engine;
}

} // namespace

App::App(const Options& options) : engine_(engineOptions(options)), sandbox_(engine_, options.sandbox) {
  rng().seed(options.sandbox.seed);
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
