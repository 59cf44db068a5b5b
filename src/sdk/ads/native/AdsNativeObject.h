#pragma once

#include <optional>

#include "engine/physics/Area.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/promo/PromoGameOb.h"

namespace brixo {

/// The view inside a native-ad slot: a network's ad, or the card of a promoted game.
class AdsNativeObject : public Component {
public:
  enum class AdType { Network, Promotion };

  static constexpr auto fields() {
    return Fields{FIELD(isReplaceTxtCallAc), FIELD(contentImg), FIELD(iconImg),       FIELD(adChoicesLogoImg),
                  FIELD(headlineTxt),        FIELD(bodyTxt),    FIELD(callActionTxt), FIELD(advertiserTxt),
                  FIELD(starRatingTxt),      FIELD(storeTxt),   FIELD(priceTxt),      FIELD(starRatingImg),
                  FIELD(boxCollider),        FIELD(btntGame)};
  }

  /// Finds its collider and its button.
  void getControl();
  void initAd();
  void setEnableClick(bool enable);
  void switchAdType(AdType type);
  bool isActiveIcon() const { return iconImg && iconImg->node().isShown(); }
  /// Shows the game's card. An empty picture leaves the one that is there.
  void pushPromoToNative(const PromoGameOb& game, const Picture& icon, const Picture& content);
  void onclickGamePromo();

private:
  void onCreate() override { getControl(); }
  void onStart() override;
  void applyClickRule();

  Ref<Image> contentImg, iconImg;
  Ref<Label> headlineTxt, bodyTxt, callActionTxt;
  // Only a network's ad fills these.
  bool isReplaceTxtCallAc = true;
  Ref<Image> adChoicesLogoImg, starRatingImg;
  Ref<Label> advertiserTxt, starRatingTxt, storeTxt, priceTxt;

  /// A network's ad is clicked through the collider, a card through the button.
  Ref<Area> boxCollider;
  Ref<Button> btntGame;
  AdType adType = AdType::Network;
  bool isEnableClick = true;
  std::optional<PromoGameOb> corvelPromo;
};

} // namespace brixo
