#pragma once

#include "sdk/ads/adapter/AdsBase.h"

namespace brixo {

/// An adapter that serves nothing: a load fails at once and a show is refused, so the waterfall goes on.
class RefusingAdapter : public AdsBase {
public:
  void loadBanner(Name, AdCallBack cb) override { refuse(cb); }
  bool showBanner(Name, int, int, int, AdCallBack, float, bool) override { return false; }
  void hideBanner() override {}
  void destroyBanner() override {}

  void clearCurrFull(Name) override {}
  void loadFull(Name, AdCallBack cb) override { refuse(cb); }
  bool showFull(Name, float, bool isShow2, AdCallBack) override {
    isFull2 = isShow2;
    return false;
  }
  int getFullLoaded(Name) override { return 0; }

  void clearCurrGift(Name) override {}
  void loadGift(Name, AdCallBack cb) override { refuse(cb); }
  bool showGift(Name, float, AdCallBack) override { return false; }
  int getGiftLoaded(Name) override { return 0; }

protected:
  /// Answers that nothing could be loaded. The result is that of a refused show.
  static bool refuse(const AdCallBack& cb) {
    answer(cb, AD_State::AD_LOAD_FAIL);
    return false;
  }
  static void failLoad(AdPlacementBase& record) { answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL); }

  void AdsAwake() override {}
  void tryLoadBanner(const BannerRecord& placement) override { failLoad(*placement); }
  void tryLoadFull(const FullRecord& placement) override { failLoad(*placement); }
  void tryloadGift(const FullRecord& placement) override { failLoad(*placement); }
};

} // namespace brixo
