/*
 * Gives typed C++ signatures to the plugin's Java methods, which are called by name. Each
 * operation packs its arguments in order and goes through tell, which ignores the answer, or show,
 * which reads it as a bool; both end in the virtual callJava, the one point where an
 * implementation can send, filter or refuse a call. The method strings and the order and types of
 * the arguments are therefore a contract with the Java side that the C++ compiler cannot check.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/JavaValue.h"

namespace brixo {
namespace corvel::sdk {

/// The operations of the AdMob plugin, each with the Java call that it becomes. A show answers whether it started.
/// `index` is a unit's place in its list, and `adPos` the list (1 or 2) of a format that shows two ads.
class AdsAdmobMyIF {
public:
  using Text = const std::string&;

  // Lets an owner destroy the concrete proxy through this interface.
  virtual ~AdsAdmobMyIF() = default;

  /// Makes the Java call. The result is false when it could not be made.
  virtual JavaValue callJava(std::string_view method, const JavaArguments& arguments) = 0;

  void Initialize() { tell("Initialize"); }
  void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    tell("targetingAdContent", isChild, isUnderAgeConsent, rating);
  }
  void setLog(bool isLog) { tell("setLog", isLog); }

  void loadOpenAd(Text placement, Text adsId) { tell("loadOpenAd", placement, adsId); }
  // The delay is accepted but not sent, so a caller's value has no effect here.
  bool showOpenAd(Text placement, int /*timeDelay*/) { return show("showOpenAd", placement); }

  bool showBanner(Text placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter) {
    return show("showBanner", placement, pos, width, maxH, orien, iPad, dxCenter);
  }
  // The unit id travels only with the load; the matching show names just the placement.
  void loadBanner(Text placement, Text adsId, bool iPad) { tell("loadBanner", placement, adsId, iPad); }
  void hideBanner() { tell("hideBanner"); }
  void destroyBanner() { tell("destroyBanner"); }

  // Takes the same arguments as showBanner but goes to its own Java method, as do the load, hide
  // and destroy that follow.
  bool showBannerCl(Text placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter) {
    return show("showBannerCl", placement, pos, width, maxH, orien, iPad, dxCenter);
  }
  void loadBannerCl(Text placement, Text adsId, bool iPad) { tell("loadBannerCl", placement, adsId, iPad); }
  void hideBannerCl() { tell("hideBannerCl"); }
  void destroyBannerCl() { tell("destroyBannerCl"); }

  // Here width is a float, while showBanner takes an int. Each JavaValue is built from the
  // declared type, so changing a parameter's type changes what is handed to Java.
  bool showBannerRect(Text placement, int pos, float width, int maxH, float dxCenter, float dyVertical) {
    return show("showBannerRect", placement, pos, width, maxH, dxCenter, dyVertical);
  }
  void loadBannerRect(Text placement, Text adsId) { tell("loadBannerRect", placement, adsId); }
  void hideBannerRect() { tell("hideBannerRect"); }
  void destroyBannerRect() { tell("destroyBannerRect"); }

  // Extends the showBanner arguments with dyVertical and trefresh, which must stay last and in
  // this order.
  bool showBnNt(Text placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter, float dyVertical,
                int trefresh) {
    return show("showBnNt", placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh);
  }
  void loadBnNt(Text placement, Text adsId, bool iPad) { tell("loadBnNt", placement, adsId, iPad); }
  void hideBnNt() { tell("hideBnNt"); }
  void destroyBnNt() { tell("destroyBnNt"); }

  // The orientation is sent here, unlike in loadNativeFull and loadNativeIcFull, which drop it.
  void loadNativeCl(Text placement, Text adsId, int index, int orient) {
    tell("loadNativeCl", placement, adsId, index, orient);
  }
  bool showNativeCl(Text placement, int pos, int width, float dxCenter, bool isHideBtClose, bool isLouWhenick) {
    return show("showNativeCl", placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
  }
  void hideNativeCl() { tell("hideNativeCl"); }

  bool showRectNt(Text placement, int pos, int orient, float width, float height, float dx, float dy) {
    return show("showRectNt", placement, pos, orient, width, height, dx, dy);
  }
  void loadRectNt(Text placement, Text adsId) { tell("loadRectNt", placement, adsId); }
  void hideRectNt() { tell("hideRectNt"); }

  // The first five values go as integers, but v6 becomes a boolean: 1 or 5 is sent as true, 0 or
  // -1 as false.
  void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) { tell("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0); }
  // The Java name lacks "Click". Filters in callJava see that name, so they must list
  // "setCfNtday".
  void setCfNtdayClick(Text cfdayclick) { tell("setCfNtday", cfdayclick); }
  // This and setCfNtClFbExcluse also go out under Java names unlike their own; the Cl one adds
  // levelFlick at the end.
  void setCfNtFullFbExcluse(int rows, int columns, Text areaExcluse) {
    tell("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
  }
  void setCfNtCl(int v1, int v2, int v3, int v4) { tell("setCfNtCl", v1, v2, v3, v4); }
  void setCfNtClFbExcluse(int rows, int columns, Text areaExcluse, int levelFlick) {
    tell("setCfAreaExcluseFlicAscl", rows, columns, areaExcluse, levelFlick);
  }
  void setTypeBnnt(bool isShowMedia) { tell("setTypeBnnt", isShowMedia); }

  void loadNativeFull(Text placement, Text adsId, int index, int /*orient*/) {
    tell("loadNativeFull", placement, adsId, index);
  }
  // Seven parameters come in and five go out: isAutoCloseWhenClick and isAd2 are not sent.
  // showNativeIcFull does the same.
  bool showNativeFull(Text placement, bool isNham, int timeShowBtClose, int timeDelay, bool /*isAutoCloseWhenClick*/,
                      int layput, bool /*isAd2*/) {
    return show("showNativeFull", placement, isNham, timeShowBtClose, timeDelay, layput);
  }
  void loadNativeIcFull(Text placement, Text adsId, int index, int /*orient*/) {
    tell("loadNativeIcFull", placement, adsId, index);
  }
  bool showNativeIcFull(Text placement, bool isNham, int timeShowBtClose, int timeDelay, bool /*isAutoCloseWhenClick*/,
                        int layput, bool /*isAd2*/) {
    return show("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay, layput);
  }
  // The list number goes between the placement and the unit id. Since adPos and index are both
  // integers, swapping them would still compile.
  void loadNativePgFull(Text placement, int adPos, Text adsId, int index) {
    tell("loadNativePgFull", placement, adPos, adsId, index);
  }
  bool showNativePgFull(Text placement, bool isNham, int timeShowBtClose, int timeDelay) {
    return show("showNativePgFull", placement, isNham, timeShowBtClose, timeDelay);
  }

  void clearCurrFull(Text placement) { tell("clearCurrFull", placement); }
  void loadFull(Text placement, Text adsId, int index) { tell("loadFull", placement, adsId, index); }
  bool showFull(Text placement, int timeDelay) { return show("showFull", placement, timeDelay); }

  // No index is sent for the two FullRw formats, unlike loadFull.
  void loadFullRwInter(Text placement, Text adsId) { tell("loadFullRwInter", placement, adsId); }
  bool showFullRwInter(Text placement, int timeDelay) { return show("showFullRwInter", placement, timeDelay); }
  void loadFullRwRw(Text placement, Text adsId) { tell("loadFullRwRw", placement, adsId); }
  bool showFullRwRw(Text placement, int timeDelay) { return show("showFullRwRw", placement, timeDelay); }

  void clearCurrGift(Text placement) { tell("clearCurrGift", placement); }
  void loadGift(Text placement, Text adsId, int index) { tell("loadGift", placement, adsId, index); }
  bool showGift(Text placement) { return show("showGift", placement); }

  // Sent as "loadGiftNt", and its show as "showGiftNt"; the C++ names never reach Java.
  void loadNativeGift(Text placement, int adPos, Text adsId, int index) {
    tell("loadGiftNt", placement, adPos, adsId, index);
  }
  bool showNativeGift(Text placement, bool isNham, int timeShowBtClose, int timeDelay) {
    return show("showGiftNt", placement, isNham, timeShowBtClose, timeDelay);
  }

private:
  // A call that could not be made passes unnoticed here, because the false from callJava is
  // discarded. The argument list is a temporary that lives only until callJava returns, so an
  // implementation must not keep a reference to it.
  template <class... Arguments>
  void tell(std::string_view method, const Arguments&... arguments) {
    callJava(method, {JavaValue(arguments)...});
  }
  // A call that could not be made and a show that the plugin declined both come back as false, so
  // the caller cannot tell them apart.
  template <class... Arguments>
  bool show(std::string_view method, const Arguments&... arguments) {
    return callJava(method, {JavaValue(arguments)...}).template as<bool>();
  }
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmobMyIF;

} // namespace brixo
