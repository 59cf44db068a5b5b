#pragma once

#include <string_view>

#include "sdk/shell/ShellAds.h"

namespace brixo {

/// The one full-screen ad that may come with the splash: tried at the hand-over, and, when the configuration asks
/// for it, looked for twice a second during a window that opens with the app.
class FirstOpenAd {
public:
  /// Whether the window may try now.
  bool isAllowShowFirstOpen = true;

  /// On the first frame: closes the window unless the configuration wants it.
  void openWindow();
  /// Once a frame.
  void tick();
  /// The try at the hand-over.
  void checShowFirst();
  /// Answers whether an ad shows, and then the game is frozen.
  bool doShowFirst(bool isSetAllowShowFirst = false, bool isAllow = false);
  /// Rules it out for the rest of the run.
  void onFirstAdShow();

  /// Goes through the formats that `flagShow` allows until one shows.
  static bool showAppOpenAdFirst(int flagShow, int flagShowFormatOpen, bool allow2);

private:
  void closeWindow() { tcheckFirstShow = 10000; }
  void tickWindow(ShellAds& ads);
  void lookForAppOpenAd(ShellAds& ads, int showType, bool hasRunOut);
  void lookForInterstitial(ShellAds& ads, int showType, bool hasRunOut);
  void tickOverlaySecond();
  void showFromWindow(std::string_view line);
  bool showByMode(const ShellAds::FirstOpenRules& rules);
  void endOverlay();

  /// The window's clock, and its value at the last look.
  float tcheckFirstShow = 0, tpreCheck = -1;
  bool isAdsShowFirsted = true;
  /// 1 during the second in which the overlay announces the ad.
  int stateShowFirstAds = 0;
  float timeCount4ShowFirstAds = 0;
};

} // namespace brixo
