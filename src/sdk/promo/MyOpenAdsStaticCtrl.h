#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "sdk/ui/stack/BasePopup.h"

namespace brixo {

/// A popup of the popup stack that is one downloaded picture with a link.
class MyOpenAdsStaticCtrl : public BasePopup {
public:
  static constexpr auto fields() { return BasePopup::fields() + Fields{FIELD(isClose), FIELD(btCclose), FIELD(imgBg)}; }

  /// With `close`, the close button comes after three seconds; without, never.
  void initAds(bool close, const std::string& imageUrl, std::string link);
  void onClickAds();

private:
  void onCreate() override;

  /// A click on the picture closes the popup too.
  bool isClose = true;
  Ref<Node> btCclose;
  Ref<Image> imgBg;
  std::string _link;
  Task waitShowClose;
};

} // namespace brixo
