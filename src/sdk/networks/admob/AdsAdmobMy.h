/*
 * Gathers the AdMob formats behind the adapter interface of AdsBase. A call by placement name, or
 * with a placement's record, goes to the member format that serves it. The formats share one host,
 * which gives them this adapter with its placement lists, the common AdmobState and the way to the
 * plugin. PlacementSetUp works through the same host to fill the lists, so they must be set up
 * before a format can find a placement by name. Results come back through the bridge's events,
 * which onStart connects.
 */
#pragma once

#include "sdk/networks/admob/AdmobTuning.h"
#include "sdk/networks/admob/AdsNativeAdmob.h"
#include "sdk/networks/admob/PlacementSetUp.h"
#include "sdk/networks/admob/UnitLists.h"
#include "sdk/networks/admob/formats/CollapsibleFormat.h"
#include "sdk/networks/admob/formats/FullScreenFormat.h"
#include "sdk/networks/admob/formats/NativeCollapsibleFormat.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyBridge.h"

namespace brixo {
namespace corvel::sdk {

/// Fifteen formats of AdMob, through the Java plugin. This is their front; each is a row of a table in formats/.
class AdsAdmobMy : public AdsBase, public AdmobState, public AdmobTuning {
public:
  // The scene can set isBannerHigh in addition to the settings of the base adapter. The other
  // members of AdmobState are not offered to it.
  static constexpr auto fields() { return AdsBase::fields() + Fields{FIELD(isBannerHigh)}; }

  // The name of this adapter, which differs from "admob", the network name that InitAds gives to
  // its full-screen and rewarded ads.
  std::string getname() override { return "adsmobMy"; }
  void InitAds() override;
  // Refills the lists whose configured lines have changed. Unlike the first set-up it does not
  // empty them beforehand.
  void checkFloorInitRemote() override { setUp_.refresh(); }
  // Adds to the placements already there. These have two unit lists each, so the text must be read
  // by way of twoLists, as must that of addAdPlacementNtGift.
  void addAdPlacementFullNtPg(Name data, bool isReplaceIds) {
    twoLists(&AdsBase::dicPLNtPgFull).add(data, isReplaceIds);
  }
  void addAdPlacementNtGift(Name data, bool isReplaceIds) { twoLists(&AdsBase::dicPLNtGift).add(data, isReplaceIds); }

  void loadBanner(Name pl, AdCallBack cb) override { banner_.load(pl, cb); }
  bool showBanner(Name pl, int pos, int width, int maxH, AdCallBack cb, float dxCenter, bool highP) override {
    // The terms are named here because highP is set as well; the members left out keep their
    // defaults.
    return banner_.show(pl, {.pos = pos, .width = width, .maxH = maxH, .dx = dxCenter, .highP = highP}, cb);
  }
  void hideBanner() override { banner_.hide(); }
  void destroyBanner() override { banner_.destroy(); }
  void waitLoadNextBanner(const BannerRecord& adpl) { banner_.waitLoadNext(adpl); }

  void loadCollapseBanner(Name pl, AdCallBack cb) override { collapsible_.load(pl, cb); }
  bool showCollapseBanner(Name pl, int pos, int width, int maxH, float dxCenter, AdCallBack cb) override {
    // These terms are given by position, as they are in showBnNt. Most are plain numbers, so a new
    // order of the members in the terms' type would mix them up without a compile error.
    return collapsible_.show(pl, {pos, width, maxH, dxCenter}, cb);
  }
  void hideCollapseBanner() override { collapsible_.hide(); }
  void destroyCollapseBanner() override { collapsible_.destroy(); }
  void waitLoadNextBannerCl(const BannerRecord& adpl) { collapsible_.waitLoadNext(adpl); }

  void loadRectBanner(Name pl, AdCallBack cb) override { rectangle_.load(pl, cb); }
  bool showRectBanner(Name pl, int pos, float width, int maxH, float dxCenter, float dyVertical,
                      AdCallBack cb) override {
    // The width is a float here and goes into freeWidth, while the plain banner fills the integer
    // width.
    return rectangle_.show(pl, {.pos = pos, .maxH = maxH, .dx = dxCenter, .dy = dyVertical, .freeWidth = width}, cb);
  }
  void hideRectBanner() override { rectangle_.hide(); }
  void destroyRectBanner() override { rectangle_.destroy(); }
  void waitLoadNextBannerRect(const BannerRecord& adpl) { rectangle_.waitLoadNext(adpl); }

  void loadBnNt(Name pl, AdCallBack cb) override { nativeBanner_.load(pl, cb); }
  bool showBnNt(Name pl, int pos, int width, int maxH, AdCallBack cb, float dxCenter) override {
    return nativeBanner_.show(pl, {pos, width, maxH, dxCenter}, cb);
  }
  void hideBnNt() override { nativeBanner_.hide(); }
  // Does the same as hideBnNt, while the plain, collapsible and rectangle banners have a destroy
  // of their own.
  void destroyBnNt() override { nativeBanner_.hide(); }

  void loadRectNt(Name pl, AdCallBack cb) override { nativeRectangle_.load(pl, cb); }
  bool showRectNt(Name pl, int pos, int orien, float width, float height, float dx, float dy, AdCallBack cb) override {
    // Both sides of the rectangle are given by the caller, as freeWidth and freeHeight; there is
    // no maxH as with showRectBanner.
    return nativeRectangle_.show(
        pl, {.pos = pos, .dx = dx, .dy = dy, .freeWidth = width, .freeHeight = height, .orien = orien}, cb);
  }
  void hideRectNt() override { nativeRectangle_.hide(); }

  void loadNtCl(Name pl, AdCallBack cb) override { nativeCollapsible_.load(pl, cb); }
  bool showNtCl(Name pl, int pos, int width, float dxCenter, bool isHideBtClose, AdCallBack cb) override {
    // isHideBtClose travels beside the terms, since this format's show takes it as an argument of
    // its own.
    return nativeCollapsible_.show(pl, {.pos = pos, .width = width, .dx = dxCenter}, isHideBtClose, cb);
  }
  void hideNtCl() override { nativeCollapsible_.hide(); }
  // Answers for the record that is passed in; the name is not looked at.
  bool getAdsLoaded(Name, const AdPlacementNative& adpl) const { return nativeCollapsible_.holdsAd(adpl); }

  // The native slots of the scene get no ad from here.
  bool showNative(Name, AdsNativeObject*, bool isRefresh, AdCallBack cb) override;
  // Gives null for every name, so a caller has to check the result.
  const AdsNativeAdmob* getNativeMem(Name) const { return nullptr; }

  void loadOpenAd(Name pl, AdCallBack cb) override { appOpen_.load(pl, cb); }
  // Defined in the source file, because it chooses between showing from the call and showing
  // later.
  bool showOpenAd(Name pl, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) override;

  void loadNativeFull(Name pl, AdCallBack cb) override { nativeFull_.load(pl, cb); }
  bool showNativeFull(Name pl, const ShowTerms& terms, AdCallBack cb) override {
    // The caller's terms go on unchanged, as they do for showNativeIcFull.
    return nativeFull_.show(pl, terms, cb);
  }
  int getNativeFullLoaded(Name pl) override { return nativeFull_.loadedState(pl); }

  void loadNativeIcFull(Name pl, AdCallBack cb) override { nativeIcon_.load(pl, cb); }
  bool showNativeIcFull(Name pl, const ShowTerms& terms, AdCallBack cb) override {
    return nativeIcon_.show(pl, terms, cb);
  }
  int getNativeIcFullLoaded(Name pl) override { return nativeIcon_.loadedState(pl); }

  void loadNtPgFull(Name pl, AdCallBack cb) override { nativePage_.load(pl, cb); }
  bool showNtPgFull(Name pl, float timeDelay, bool isHideBtClose, AdCallBack cb) override {
    // isShow2 is not among the arguments, so it keeps the default of the terms. The same holds for
    // showNtGift.
    return nativePage_.show(pl, {.timeDelay = timeDelay, .isHideBtClose = isHideBtClose}, cb);
  }
  int getNtPgFullLoaded(Name pl) override { return nativePage_.loadedState(pl); }

  void loadFull(Name pl, AdCallBack cb) override { interstitial_.load(pl, cb); }
  bool showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override {
    return interstitial_.show(pl, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
  }
  int getFullLoaded(Name pl) override { return interstitial_.loadedState(pl); }
  void clearCurrFull(Name pl) override { interstitial_.clear(pl); }

  // Rewarded interstitials are served twice, here in the place of an interstitial and below in the
  // place of a rewarded ad. Each use has its own format and placement list, so a load for one does
  // not fill the other.
  void loadFullRwInter(Name pl, AdCallBack cb) override { rwInter_.load(pl, cb); }
  bool showFullRwInter(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override {
    return rwInter_.show(pl, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
  }
  void loadFullRwRw(Name pl, AdCallBack cb) override { rwRw_.load(pl, cb); }
  bool showFullRwRw(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override {
    return rwRw_.show(pl, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
  }

  void loadGift(Name pl, AdCallBack cb) override { rewarded_.load(pl, cb); }
  // The braces set only the first member of the terms, so timeDelay has to stay the first in
  // ShowTerms.
  bool showGift(Name pl, float timeDelay, AdCallBack cb) override { return rewarded_.show(pl, {timeDelay}, cb); }
  int getGiftLoaded(Name pl) override { return rewarded_.loadedState(pl); }
  void clearCurrGift(Name pl) override { rewarded_.clear(pl); }

  void loadNtGift(Name pl, AdCallBack cb) override { nativeRewarded_.load(pl, cb); }
  bool showNtGift(Name pl, float timeDelay, bool isHideBtClose, AdCallBack cb) override {
    return nativeRewarded_.show(pl, {.timeDelay = timeDelay, .isHideBtClose = isHideBtClose}, cb);
  }
  int getNtGiftLoaded(Name pl) override { return nativeRewarded_.loadedState(pl); }

private:
  // Sets only the flag. The plugin is not started until onStart calls InitAds.
  void AdsAwake() override { isEnable = true; }
  void onStart() override;
  void onUpdate() override;
  // The true marks placements with two unit lists, like hasTwoLists in PlacementSetUp. Both
  // dictionaries that are opened this way have that flag in their set-up step.
  UnitLists twoLists(Dictionary dictionary) { return {*this, dictionary, true}; }

  // The functions from here on get the placement's record, so no name has to be looked up.
  void tryLoadBanner(const BannerRecord& adpl) override { banner_.tryLoad(adpl); }
  void tryLoadCollapseBanner(const BannerRecord& adpl) override { collapsible_.tryLoad(adpl); }
  void tryLoadRectBanner(const BannerRecord& adpl) override { rectangle_.tryLoad(adpl); }
  void tryLoadBnNt(const NativeRecord& adpl) override { nativeBanner_.tryLoad(adpl); }
  void tryLoadRectNt(const NativeRecord& adpl) override { nativeRectangle_.tryLoad(adpl); }
  // The callback is not passed on; the format's tryLoad takes the record alone.
  void tryLoadNtCl(const NativeRecord& adpl, AdCallBack) override { nativeCollapsible_.tryLoad(adpl); }
  void tryLoadOpenAd(const FullRecord& adpl) override { appOpen_.tryLoad(adpl); }
  void tryLoadNativeFull(const FullRecord& adpl) override { nativeFull_.tryLoad(adpl); }
  void tryLoadNativeIcFull(const FullRecord& adpl) override { nativeIcon_.tryLoad(adpl); }
  // adPos is passed on for this format and for nativeRewarded_, the two whose placements have two
  // unit lists.
  void tryLoadNtPgFull(const FullRecord& adpl, int adPos) override { nativePage_.tryLoad(adpl, adPos); }
  void tryLoadFull(const FullRecord& adpl) override { interstitial_.tryLoad(adpl); }
  void tryLoadFullRwInter(const FullRecord& adpl) override { rwInter_.tryLoad(adpl); }
  void tryLoadFullRwRw(const FullRecord& adpl) override { rwRw_.tryLoad(adpl); }
  void tryloadGift(const FullRecord& adpl) override { rewarded_.tryLoad(adpl); }
  void tryLoadNtGift(const FullRecord& adpl, int adPos) override { nativeRewarded_.tryLoad(adpl, adPos); }

  /// The plugin has not been started in this process.
  static inline bool isdoinit = true;

  // The first argument is this object as the adapter, the second the same object as the
  // AdmobState. The third is the function that finds the plugin's calls, not its result. The host
  // must be declared before setUp_ and the formats, because members are built in this order and
  // those take it in their initialisers.
  AdmobHost host_{*this, *this, AdmobCalls::of<AdsAdmobMyBridge>};
  PlacementSetUp setUp_{host_};

  // A format added here must also be put into the list in onStart, or it is never connected to the
  // bridge's events.
  ViewFormat banner_{host_, admobRows::banner};
  // Takes no row here, and neither does nativeCollapsible_, as each has a class of its own instead
  // of sharing one with other formats.
  CollapsibleFormat collapsible_{host_};
  ViewFormat rectangle_{host_, admobRows::rectangle};
  ViewFormat nativeBanner_{host_, admobRows::nativeBanner};
  ViewFormat nativeRectangle_{host_, admobRows::nativeRectangle};
  NativeCollapsibleFormat nativeCollapsible_{host_};
  FullScreenFormat appOpen_{host_, admobRows::appOpen};
  FullScreenFormat nativeFull_{host_, admobRows::nativeFull};
  FullScreenFormat nativeIcon_{host_, admobRows::nativeIcon};
  FullScreenFormat nativePage_{host_, admobRows::nativePage};
  FullScreenFormat interstitial_{host_, admobRows::interstitial};
  // This and rwRw_ are the same class and differ only in the row they are given.
  FullScreenFormat rwInter_{host_, admobRows::rewardedAsInterstitial};
  FullScreenFormat rwRw_{host_, admobRows::rewardedAsRewarded};
  FullScreenFormat rewarded_{host_, admobRows::rewarded};
  FullScreenFormat nativeRewarded_{host_, admobRows::nativeRewarded};
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmobMy;

} // namespace brixo
