#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/ads/AdRequests.h"
#include "sdk/ads/fullscreen/LoadingAdsCtr.h"

namespace brixo {

/// The mock-up of an interstitial.
struct FullEditorCtr : Component {
  static constexpr auto fields() { return Fields{FIELD(button), FIELD(image), FIELD(text)}; }

  Ref<Button> button;
  Ref<Image> image;
  Ref<Label> text;
};

/// The mock-up of a rewarded ad.
struct GiftEditorCtr : Component {
  static constexpr auto fields() { return Fields{FIELD(text)}; }

  Ref<Label> text;
};

/// Mock-ups of the ad formats, for laying out screens where there is no ad network at all.
class AdsEditorCtr : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(adsEditor), FIELD(fullEditor), FIELD(giftEditor), FIELD(loadingAdsCtr), FIELD(rectEditor)};
  }

  void loadFullEditor() {}
  void loadGiftEditor() {}
  void showFullEditor() { showFullScreen(true); }
  void showGiftEditor() { showFullScreen(false); }
  void showRect(const RectBannerOptions& options);
  void hideRect() { rectEditor->node().hide(); }

  Ref<Node> adsEditor;
  Ref<FullEditorCtr> fullEditor;
  Ref<GiftEditorCtr> giftEditor;
  Ref<LoadingAdsCtr> loadingAdsCtr;
  Ref<Box> rectEditor;
  bool isFullEditorLoaded = false, isFullEditorLoading = false, isGiftEditorLoaded = false, isGiftEditorLoading = false;

private:
  void onStart() override;
  void showFullScreen(bool isFull);
};

} // namespace brixo
