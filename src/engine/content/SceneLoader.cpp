#include "engine/content/SceneLoader.h"

#include <fmt/format.h>

#include <future>

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

ContentReader openScene(std::string_view name) { return ContentReader::open(fmt::format("scenes/{}.json", name)); }

} // namespace

REGISTER_CONTENT("scenes/", ".json", [](std::string_view name) { Content::build(openScene(name)).destroyNow(); });

struct SceneLoader::Job {
  std::future<ContentReader> file;
  std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
  Ref<Node> built;
};

SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

void SceneLoader::load(std::string_view name) { scene().replaceRoots(Content::build(openScene(name))); }

std::shared_ptr<SceneLoad> SceneLoader::loadInBackground(std::string_view name) {
  if (job_ && job_->built) job_->built->destroy();
  job_ = std::make_unique<Job>();
  job_->file = std::async(std::launch::async, openScene, std::string(name));
  return job_->state;
}

void SceneLoader::update() {
  if (!job_ || (job_->built && !job_->state->mayActivate)) return;
  auto job = std::move(job_); // a failure ends it
  if (job->built) {
    scene().replaceRoots(*job->built);
    job->state->progress = 1;
    job->state->isDone = true;
  } else {
    // Waiting for the file, which has had a frame to arrive, keeps scripted runs the same from one time to the next.
    job->built = Content::build(job->file.get());
    job->state->progress = SceneLoad::ready;
    job_ = std::move(job);
  }
}

} // namespace brixo
