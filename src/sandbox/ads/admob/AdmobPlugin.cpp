/*
 * Defines the Java methods of the AdMob plugin and binds each to the view or full-screen store of
 * its format. A setup step creates that object with its type number and settings name, then
 * defines load, show and other methods that hold a reference to it. Show methods turn the game's
 * points, positions and times into a look or into show options, and return whether the show was
 * accepted. Parameters with commented-out names have no effect.
 */
#include "sandbox/ads/admob/AdmobPlugin.h"

#include <algorithm>

namespace brixo {
namespace {

using Look = SandboxBanner::Look;
using enum AdmobView::Kind;

/// Sizes and offsets come in points. One of 0 or less, or too small for the ad, gives way to `usual`.
float lengthOr(float points, float usual) {
  // With a usual length of 787.5, 200 points make 525 units and give way to it, while 400 points
  // make 1050 and stand.
  return points > 0 ? std::max(points * SandboxBanner::point, usual) : usual;
}

Look placed(int pos, Vec2 size, float dx, float dy) {
  using enum SandboxBanner::Edge;
  // The offset is still in points and is scaled here; the size must already be in canvas units.
  return {pos == 0 ? Top : pos == 2 ? Center : Bottom, size, Vec2{dx, dy} * SandboxBanner::point};
}

// In canvas units these are 787.5 and 656.25.
constexpr float narrowest = 300 * SandboxBanner::point, rectangleHeight = 250 * SandboxBanner::point;

Look strip(int pos, int width, float dx, float dy = 0) {
  // A width of 0 or less stays 0 and spans the screen. Any other is at least 787.5 units: 320
  // points give 840, and 250 are raised to the minimum.
  return placed(pos, {width > 0 ? lengthOr(static_cast<float>(width), narrowest) : 0, SandboxBanner::stripHeight}, dx,
                dy);
}

Look rectangle(int pos, float width, float height, float dx, float dy) {
  // Unlike a strip, a rectangle never spans by a width of 0, which gives the narrowest width
  // instead. A height of 50 points makes 131.25 units and is raised to 160; one of 0 gives the
  // full 656.25.
  const float tall = height > 0 ? lengthOr(height, SandboxBanner::stripHeight) : rectangleHeight;
  return placed(pos, {lengthOr(width, narrowest), tall}, dx, dy);
}

/// The close button comes whatever `isNham` says, or the player would be trapped.
AdShowOptions timed(AdLayout layout, int timeShowBtClose, int delayMillis) {
  // The delay comes in milliseconds and the close time in seconds. The cast before the division
  // keeps fractions: 1500 becomes 1.5.
  return {.delay = static_cast<float>(delayMillis) / 1000,
          .closeAfter = static_cast<float>(timeShowBtClose),
          .layout = layout};
}

} // namespace

// The number given for each format is the first argument of its callbacks, so it has to match what
// the game expects of that format. The interstitial's settings name comes from the creator, while
// the others are fixed here.
AdmobPlugin::AdmobPlugin(Sandbox& sandbox, JavaRef proxy, const std::string& interstitialName)
    : JavaObject(javaName), sandbox_(sandbox), proxy_(std::move(proxy)) {
  defineSetUp();
  defineStrip(0, "banner", Plain, "Banner");
  defineStrip(1, "collapsible", Collapsible, "BannerCl");
  defineRectangle();
  defineNativeViews();
  defineInterstitial(interstitialName);
  defineRewarded();
  defineAppOpen();
  defineRewardedInterstitial(11, "rewardedAsInterstitial", "loadFullRwInter", "showFullRwInter");
  defineRewardedInterstitial(12, "rewardedAsRewarded", "loadFullRwRw", "showFullRwRw");
  defineNative(3, "nativeFull", AdLayout::Native, "loadNativeFull", "showNativeFull");
  defineNative(30, "nativeIcon", AdLayout::NativeIcon, "loadNativeIcFull", "showNativeIcFull");
  definePage(15, "nativePage", "loadNativePgFull", "showNativePgFull");
  definePage(14, "nativeRewarded", "loadGiftNt", "showGiftNt");
}

// The game can call all of these, but their arguments are dropped, so no setting made here changes
// how an ad behaves.
void AdmobPlugin::defineSetUp() {
  define("Initialize", [] {});
  define("targetingAdContent", [](bool, bool, int) {});
  define("setLog", [](bool) {});
  define("setTestDevices", [](Text) {});
  define("setCfNtday", [](Text) {});
  define("setCfNtFull", [](int, int, int, int, int, bool) {});
  define("setCfAreaExcluseFlicAsFull", [](int, int, Text) {});
  define("setCfNtCl", [](int, int, int, int) {});
  define("setCfAreaExcluseFlicAscl", [](int, int, Text, int) {});
  define("setTypeBnnt", [](bool) {});
}

// The suffix completes four method names: "BannerCl" gives "loadBannerCl", "showBannerCl",
// "hideBannerCl" and "destroyBannerCl".
void AdmobPlugin::defineStrip(int typeAds, Text format, AdmobView::Kind kind, Text suffix) {
  AdmobView& view = addView(typeAds, format, kind);
  define("load" + suffix, [&view](Text placement, Text adsId, bool /*iPad*/) { view.load(placement, adsId); });
  define("show" + suffix, [&view](Text placement, int pos, int width, int /*maxH*/, int /*orien*/, bool /*iPad*/,
                                  float dxCenter) { return view.show(placement, strip(pos, width, dxCenter)); });
  define("hide" + suffix, [&view] { view.hide(); });
  define("destroy" + suffix, [&view] { view.destroy(); });
}

void AdmobPlugin::defineRectangle() {
  AdmobView& view = addView(2, "rectangle");
  define("loadBannerRect", [&view](Text placement, Text adsId) { view.load(placement, adsId); });
  define("showBannerRect", [&view](Text placement, int pos, float width, int maxH, float dxCenter, float dyVertical) {
    // The height is capped at 250 points, so a `maxH` of 600 gives 656.25 units. A `maxH` of 0 or
    // less leads to the same height by way of the default.
    return view.show(placement, rectangle(pos, width, static_cast<float>(std::min(maxH, 250)), dxCenter, dyVertical));
  });
  define("hideBannerRect", [&view] { view.hide(); });
  define("destroyBannerRect", [&view] { view.destroy(); });
}

void AdmobPlugin::defineNativeViews() {
  AdmobView& banner = addView(10, "nativeBanner");
  define("loadBnNt", [&banner](Text placement, Text adsId, bool /*iPad*/) { banner.load(placement, adsId); });
  define("showBnNt", [&banner](Text placement, int pos, int width, int /*maxH*/, int /*orien*/, bool /*iPad*/, float dx,
                               float dy, int trefresh) {
    // Set before the show, so that the view has the new refresh time when it starts to show.
    banner.setRefresh(trefresh);
    return banner.show(placement, strip(pos, width, dx, dy));
  });
  define("hideBnNt", [&banner] { banner.hide(); });
  define("destroyBnNt", [&banner] { banner.destroy(); });

  AdmobView& closable = addView(6, "nativeCollapsible", Closable);
  define("loadNativeCl", [&closable](Text placement, Text adsId, int, int) { closable.load(placement, adsId); });
  define("showNativeCl",
         [&closable](Text placement, int pos, int width, float dx, bool isHideBtClose, bool isLouWhenick) {
           Look look = strip(pos, width, dx);
           // The game says whether to hide the button, and the look says whether to have it, hence
           // the negation.
           look.isClosable = !isHideBtClose;
           return closable.show(placement, look, isLouWhenick);
         });
  define("hideNativeCl", [&closable] { closable.hide(); });

  AdmobView& free = addView(13, "nativeRectangle");
  define("loadRectNt", [&free](Text placement, Text adsId) { free.load(placement, adsId); });
  define("showRectNt", [&free](Text placement, int pos, int /*orient*/, float width, float height, float dx, float dy) {
    // The height goes in without the cap that "showBannerRect" has, so this card can be taller
    // than 250 points.
    return free.show(placement, rectangle(pos, width, height, dx, dy));
  });
  define("hideRectNt", [&free] { free.hide(); });
}

void AdmobPlugin::defineInterstitial(Text format) {
  AdmobFullScreen& ads = addFullScreen(4, format);
  define("loadFull", [&ads](Text placement, Text adsId, int index) { ads.load(placement, adsId, index); });
  // The 0 lets the close button come without a countdown; only the delay is the game's choice.
  define("showFull",
         [&ads](Text placement, int delay) { return ads.show(placement, timed(AdLayout::Plain, 0, delay)); });
  define("clearCurrFull", [&ads](Text placement) { ads.clear(placement); });
}

void AdmobPlugin::defineRewarded() {
  AdmobFullScreen& ads = addFullScreen(5, "rewarded");
  define("loadGift", [&ads](Text placement, Text adsId, int index) { ads.load(placement, adsId, index); });
  define("showGift", [&ads](Text placement) { return ads.show(placement, {.isRewarded = true}); });
  define("clearCurrGift", [&ads](Text placement) { ads.clear(placement); });
}

void AdmobPlugin::defineAppOpen() {
  AdmobFullScreen& ads = addFullScreen(7, "openad");
  // With no index from the game, each ad is stored under 0, and a placement with several units
  // shows the one whose name sorts first.
  define("loadOpenAd", [&ads](Text placement, Text adsId) { ads.load(placement, adsId); });
  define("showOpenAd", [&ads](Text placement) { return ads.show(placement); });
}

void AdmobPlugin::defineRewardedInterstitial(int typeAds, Text format, Text load, Text show) {
  AdmobFullScreen& ads = addFullScreen(typeAds, format);
  define(load, [&ads](Text placement, Text adsId) { ads.load(placement, adsId); });
  // The game's delay is ignored, and the show options keep their default one.
  define(show, [&ads](Text placement, int /*timeDelay*/) { return ads.show(placement, {.isRewarded = true}); });
}

void AdmobPlugin::defineNative(int typeAds, Text format, AdLayout layout, Text load, Text show) {
  AdmobFullScreen& ads = addFullScreen(typeAds, format);
  define(load, [&ads](Text placement, Text adsId, int index) { ads.load(placement, adsId, index); });
  // The layout is fixed by the method that the game calls, not by its last argument.
  define(show, [&ads, layout](Text placement, bool /*isNham*/, int timeShowBtClose, int timeDelay, int /*layput*/) {
    return ads.show(placement, timed(layout, timeShowBtClose, timeDelay));
  });
}

// For formats that show two ads at once. `adPos` names the list that a unit belongs to and comes
// back in the answer as a mark on the placement, such as "@2".
void AdmobPlugin::definePage(int typeAds, Text format, Text load, Text show) {
  AdmobFullScreen& ads = addFullScreen(typeAds, format);
  define(load, [&ads](Text placement, int adPos, Text adsId, int index) { ads.load(placement, adsId, index, adPos); });
  define(show, [&ads](Text placement, bool /*isNham*/, int timeShowBtClose, int timeDelay) {
    // The pair layout is also what makes `AdmobFullScreen::show` ask for two ads, and refuse when
    // the placement has fewer.
    return ads.show(placement, timed(AdLayout::NativePair, timeShowBtClose, timeDelay));
  });
}

AdmobView& AdmobPlugin::addView(int typeAds, Text format, AdmobView::Kind kind) {
  // The Java methods keep the returned reference for the life of the plugin, so the container must
  // not move its elements when it grows. The same holds for `fullScreens_`.
  return views_.emplace_back(sandbox_, proxy_, typeAds, format, kind);
}

AdmobFullScreen& AdmobPlugin::addFullScreen(int typeAds, Text format) {
  return fullScreens_.emplace_back(sandbox_, proxy_, typeAds, format);
}

} // namespace brixo
