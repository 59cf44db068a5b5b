#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "sdk/shell/ShellAds.h"

namespace brixo {

/// Serves the shell's ad requests with AdsHelper, for as long as it stands beside that in the scene.
class MediationLink : public Component, public ShellAds {
public:
  FirstOpenRules firstOpenRules() override;
  bool isRemoveAds() override;
  int isShowOpenAds() override;
  bool isShowFulled() override;
  bool isSplashFullReady() override;
  bool showLowerSplashFull() override;
  bool showSplashFull(int typeShowImg, bool allow2) override;
  void hideRectangles() override;
  void preloadNative(const std::string& placement) override;
  void checkChangeSpecialCon() override;
  void configWithRegion() override;
  void setDefaultEcpm(float ecpm) override;

private:
  void onCreate() override { provided_.emplace(*this); }

  std::optional<Provided<ShellAds>> provided_;
};

} // namespace brixo
