#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/ConsentForm.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/SessionClock.h"
#include "sdk/core/SharedInstance.h"
#include "sdk/core/WaitOverlays.h"
#include "sdk/core/Whereabouts.h"
#include "sdk/shell/LevelPlayTracker.h"
#include "sdk/shell/Prompts.h"
#include "sdk/shell/StartupFlow.h"
#include "sdk/shell/tuning/FrameRateWatch.h"

namespace brixo {

struct Bitmap;
using TakeScreenShootCallback = std::function<void(const Bitmap&)>;

/// The root of the SDK, kept across scenes. It starts the app, and drives its collaborators from the engine's calls.
/// docs/sdk.md says where each piece of its state lives.
class SDKManager : public Component, public SharedInstance<SDKManager> {
public:
  static constexpr auto fields() {
    return Fields{FIELD(IndexSceneLoading), FIELD(isAdCanvasSandbox), FIELD(isDisableLog),
                  FIELD(canvasUpdate),      FIELD(CanvasLoading),     FIELD(PopupShowFirstAds),
                  FIELD(fontReplace),       FIELD(fontSize),          FIELD(lineSpacing)};
  }

  // The start-up.
  /// The game may begin; always raised with 0.
  static inline Event<int>& CBFinishShowLanAge = StartupFlow::CBFinishShowLanAge;
  static float getTimeSplash() { return StartupFlow::getTimeSplash(); }
  void updateTimeSplash(int timeSplash) { startup_.updateTimeSplash(timeSplash); }
  void onSplashFinishLoding(bool isSetAllowShowFirstOpen) { startup_.onSplashFinishLoding(isSetAllowShowFirstOpen); }
  void onCloseLangAge(int /*flag*/) { startup_.onCloseLangAge(); }
  void checShowFirst() { startup_.firstOpenAd.checShowFirst(); }
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    return startup_.firstOpenAd.doShowFirst(isSetAllowShowFirst, isAllow);
  }
  void onFirstAdShow() { startup_.firstOpenAd.onFirstAdShow(); }

  // The prompts.
  /// Whether the rate popup belongs after this level.
  bool isShowRate(int level) const { return Prompts::isShowRate(level); }
  /// False when the player has rated already.
  bool showRate(std::function<void()> onComplete = {}) { return prompts_.showRate(std::move(onComplete)); }
  /// Whether play may go on. If not, the no-connection popup shows. New players may play offline.
  bool checkConnection(const std::string& title = "", const std::string& msg = "") {
    return prompts_.checkConnection(title, msg);
  }
  void showPopupNotConnection(const std::string& title, const std::string& msg) {
    prompts_.showPopupNotConnection(title, msg);
  }
  void showUpdate(const UpdateOffer& offer) { prompts_.showUpdate(offer); }
  void showNotSupportIAP() { prompts_.showNotSupportIAP(); }
  /// The parent of the SDK's popups, above all of the game.
  Ref<Node> popupParent() const { return prompts_.popupParent; }

  // Level plays.
  void onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                  Myapi::TypeDif type) {
    levelPlay_.onPlayGame(lv, statusplay, where, mode, type);
  }
  void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where) { levelPlay_.onEndGame(stateEnd, where); }

  // Around ads.
  void onClickAd() { adClickGate().onClickAd(); }
  void onChangePlacement(std::string pl) { whereabouts().onChangePlacement(std::move(pl)); }
  void showWait4ShowFull() { waitOverlays().showWait4ShowFull(); }
  void closeWaitShowFull() { waitOverlays().closeWaitShowFull(); }
  void showWaitCommon() { waitOverlays().showWaitCommon(); }
  void checkShowCMP();
  void ShowCMPiOS() { ConsentForm::showCMP(); }

  // The device.
  std::string getDeviceId() const { return DeviceIdentity::getDeviceId(); }
  bool isDeviceTest() const { return DeviceIdentity::isDeviceTest(); }
  /// Answers at the end of this frame.
  void Screenshot(TakeScreenShootCallback cb);
  void OnLowMemory();
  /// For a game that wants slow frames watched: call it once a frame.
  void calculatorFps() { frameRate_.calculatorFps(); }
  /// This product keeps one frame rate.
  void changeFrameRate() {}

private:
  void onCreate() override;
  void loadState();
  void shareSceneValues();
  void onStart() override;
  void logRetention();
  void preloadChooserAd();
  void onUpdate() override;
  void onPause(bool paused) override;
  void onQuit() override;
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override;

  /// Above 0 the start-up loads the game scene.
  int IndexSceneLoading = 1;
  bool isAdCanvasSandbox = false;
  /// Lets only errors into the log.
  bool isDisableLog = false;
  Ref<Node> canvasUpdate, CanvasLoading, PopupShowFirstAds;
  std::string fontReplace;
  float fontSize = 1, lineSpacing = 1;

  StartupFlow startup_;
  Prompts prompts_;
  LevelPlayTracker levelPlay_;
  FrameRateWatch frameRate_;
  Subscription resourceChanged_, updateCheckDue_;
};

} // namespace brixo
