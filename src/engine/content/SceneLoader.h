#pragma once

#include <memory>
#include <string_view>

#include "base/Service.h"

namespace brixo {

/// How far a scene that loads in the background has come.
struct SceneLoad {
  static constexpr float ready = 0.9f;

  /// While this is false the scene waits at `ready`, built but not shown.
  bool mayActivate = true;
  float progress = 0;
  /// It has replaced the scene before it, and its creation hooks have run.
  bool isDone = false;
};

/// Replaces the scene, except for its kept roots, with content/scenes/<name>.json.
class SceneLoader {
public:
  SceneLoader();
  ~SceneLoader();

  /// At once. Throws ContentError, and then leaves the scene as it is.
  void load(std::string_view name);
  /// Reads the file on another thread, builds it in the next frame and activates it at the start of a later one.
  std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);

  void update();

private:
  struct Job;

  Provided<SceneLoader> provided_{*this};
  std::unique_ptr<Job> job_;
};

inline SceneLoader& sceneLoader() { return service<SceneLoader>(); }

} // namespace brixo
