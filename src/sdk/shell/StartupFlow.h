#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/content/SceneLoader.h"
#include "engine/scene/Component.h"
#include "sdk/shell/FirstOpenAd.h"

namespace brixo {

class SplashLoadingCtr;

/// The way from the first frame to the game: the splash, the load of the game scene, the first-open ad, the choosers.
class StartupFlow {
public:
  /// The game may begin. Raised once the game scene is active, always with 0.
  static inline Event<int> CBFinishShowLanAge;

  FirstOpenAd firstOpenAd;

  /// Shows the splash under `canvas`, or hands over at once when its time is 0.
  void begin(Ref<Node> canvas, bool loadsGameScene);
  /// In seconds. A new player waits less.
  static float getTimeSplash();
  void updateTimeSplash(int timeSplash);

  bool loadsGameScene() const { return loadsGameScene_; }
  std::shared_ptr<SceneLoad> loadGameScene();

  /// The hand-over from the splash.
  void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
  /// Ends the language and age step.
  void onCloseLangAge();

private:
  void openLanguageAndAgeStep();
  static Routine startGameWhenActive(std::shared_ptr<const SceneLoad> load);

  bool loadsGameScene_ = false;
  std::shared_ptr<SceneLoad> gameScene_;
  Ref<SplashLoadingCtr> splashLoadingCtr;
};

/// Reports a step of the start-up to analytics and to attribution.
void logStartupEvent(const std::string& name);

} // namespace brixo
