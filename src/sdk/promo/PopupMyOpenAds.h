#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/promo/MyOpenAdsOb.h"

namespace brixo {

/// Shows a prepared promotion like a full-screen ad, which can be closed after three seconds.
class PopupMyOpenAds : public Component {
public:
  static constexpr int shown = 1, gone = 2;

  static constexpr auto fields() { return Fields{FIELD(btClose), FIELD(imgCircle), FIELD(imgTick), FIELD(imgContent)}; }

  /// Call it before showing the node. `cbShow` hears `shown` and then `gone`, once each.
  void initAds(MyOpenAdsOb ad, std::function<void(int)> cbShow);
  void onclickAds();
  void onClickClose() { node().hide(); }

private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { reportGone(); }
  void onDestroy() override { reportGone(); }
  Routine waitEnableBtClose();
  void reportGone();

  MyOpenAdsOb myads;
  Ref<Button> btClose;
  Ref<Image> imgCircle, imgTick;
  /// Its node is also the button that opens the game.
  Ref<Image> imgContent;
  std::function<void(int)> _cbShow;
};

} // namespace brixo
