/*
 * Imitates two Java ad plugins that share one interface and differ in class name and network.
 * Constructing the Java class yields an object with one banner, one interstitial and one rewarded
 * ad, whose methods pass loads and shows to the shared ad stage. The stage's answers go back to
 * the game as named callbacks on the listener from the constructor. The ads are held by shared
 * pointers, because the object's methods and the stage's pending callbacks both refer to them.
 */
#include "sandbox/ads/TwinPlugins.h"

#include <cmath>
#include <memory>
#include <optional>

#include "sandbox/Sandbox.h"
#include "sandbox/ads/AdStage.h"
#include "sandbox/ads/SandboxBanner.h"

namespace brixo {
namespace {

using Text = const std::string&;

/// What the formats of one plugin object have in common.
struct Link {
  void tell(std::string callback, JavaArguments arguments = {}) const {
    sandbox.callBack(0, listener, std::move(callback), std::move(arguments));
  }
  // The amount goes out in millionths of a dollar, as a 64-bit integer: a revenue of 0.0123 is
  // sent as 12300.
  void tellPaid(std::string callback, const AdSpot& spot) const {
    tell(std::move(callback), {1, "USD", int64_t{std::llround(stage().revenue(spot) * 1e6)}});
  }
  AdStage& stage() const { return sandbox.standIn<AdStage>(); }

  Sandbox& sandbox;
  std::string network;
  JavaRef listener;
};

// Keeps at most one view, for the unit that was filled last. The wish to be seen and the look are
// stored apart from the view, so hiding or moving the banner during a load still takes effect when
// the load is answered.
class Banner : public std::enable_shared_from_this<Banner> {
public:
  explicit Banner(Link link) : link_(std::move(link)) {}

  /// The unit that it already holds comes back at once.
  void show(Text unit) {
    isWanted_ = true;
    // No load is needed here, but the game still gets its "onBannerLoaded".
    if (view_ && unit == unit_) return onResult(unit, true);
    // The callback holds a shared pointer, so the banner outlives its plugin object while a load
    // is pending.
    link_.stage().load(spotOf(unit),
                       [self = shared_from_this(), unit](bool isFilled) { self->onResult(unit, isFilled); });
  }

  void hide() {
    isWanted_ = false;
    update();
  }

  /// `pos` is 0 for the top and 2 for the centre. A width of 0 or less spans the screen.
  void move(int pos, int width, float dxCenter) {
    using enum SandboxBanner::Edge;
    look_.edge = pos == 0 ? Top : pos == 2 ? Center : Bottom;
    // 320 points become 840 canvas units. Negative widths are raised to 0, which the look takes as
    // spanning the screen.
    look_.size.x = static_cast<float>(std::max(width, 0)) * SandboxBanner::point;
    look_.offset.x = dxCenter * SandboxBanner::point;
    update();
  }

private:
  AdSpot spotOf(Text unit) const { return {link_.network, "banner", unit, ""}; }

  void onResult(Text unit, bool isFilled) {
    // A failed load leaves the view of the earlier unit in place, with its visibility unchanged.
    if (!isFilled) return link_.tell("onBannerLoadFail", {"no fill"});
    link_.tell("onBannerLoaded");
    // If the same unit was requested twice before the first answer, the second answer keeps the
    // view that the first one made.
    if (!view_ || unit != unit_) replaceView(unit);
    update();
  }

  void replaceView(Text unit) {
    if (view_) view_->remove();
    unit_ = unit;
    // A new view has its own impression and revenue still to report.
    isPaid_ = false;
    view_ = SandboxBanner::create(spotOf(unit));
    // Captures a copy of the link instead of the banner, so the view holds no shared pointer back
    // to its owner.
    view_->onClicked = [link = link_] { link.tell("onBannerClick"); };
  }

  void update() {
    if (!view_) return;
    view_->setLook(look_);
    view_->node().setShown(isWanted_);
    // The order of the two tests matters: a hidden view returns before the exchange and stays
    // unpaid. A banner that fills after `hide` thus reports its impression at the first update
    // that shows it, and later updates of that view report nothing.
    if (!isWanted_ || std::exchange(isPaid_, true)) return;
    link_.tell("onBannerImpression");
    link_.tellPaid("onBannerPaidEvent", spotOf(unit_));
  }

  Link link_;
  std::string unit_;
  Ref<SandboxBanner> view_;
  SandboxBanner::Look look_;
  bool isWanted_ = false, isPaid_ = false;
};

// The callback names of one full-screen format. A null `reward` marks the format that gives none,
// and `isRewarded` relies on that.
struct Callbacks {
  const char *loaded, *loadFail, *failedToShow, *showed, *impression, *click, *paid, *dismissed, *reward;
};

constexpr Callbacks fullCallbacks{"onFullLoaded",    "onFullLoadFail",    "onFullFailedToShow",
                                  "onFullShowed",    "onFullImpresstion", "onFullClick",
                                  "onFullPaidEvent", "onFullDismissed",   nullptr};
constexpr Callbacks giftCallbacks{"onGiftLoaded",    "onGiftLoadFail",    "onGiftFailedToShow",
                                  "onGiftShowed",    "onGiftImpresstion", "onGiftClick",
                                  "onGiftPaidEvent", "onGiftDismissed",   "onGiftReward"};

// Holds one filled ad at a time. A load fills the slot, and a show empties it.
class FullScreen : public std::enable_shared_from_this<FullScreen> {
public:
  FullScreen(Link link, const Callbacks& callbacks) : link_(std::move(link)), callbacks_(callbacks) {}

  void load(Text unit) {
    const AdSpot spot{link_.network, isRewarded() ? "rewarded" : "interstitial", unit, ""};
    link_.stage().load(spot, [self = shared_from_this(), spot](bool isFilled) { self->onResult(spot, isFilled); });
  }

  bool show() {
    if (!loaded_) {
      link_.tell(callbacks_.failedToShow, {"not ready"});
      return false;
    }
    // The slot is emptied before the show, so a second show needs another load, and an ad that
    // loads meanwhile is not lost when this one closes.
    const AdSpot spot = *std::exchange(loaded_, std::nullopt);
    link_.stage().show(spot, {.isRewarded = isRewarded()},
                       [self = shared_from_this(), spot](AdMoment moment) { self->onMoment(spot, moment); });
    // Says that the stage has the ad, not that it appeared: a failure comes later, as
    // `AdMoment::Failed`.
    return true;
  }

  // Does not cancel a load under way, whose answer can still fill the slot.
  void clear() { loaded_.reset(); }

private:
  bool isRewarded() const { return callbacks_.reward != nullptr; }

  void onResult(const AdSpot& spot, bool isFilled) {
    if (!isFilled) return link_.tell(callbacks_.loadFail, {"no fill"});
    // A later fill replaces an ad that was not shown yet.
    loaded_ = spot;
    link_.tell(callbacks_.loaded);
  }

  void onMoment(const AdSpot& spot, AdMoment moment) const {
    switch (moment) {
      case AdMoment::Shown: link_.tell(callbacks_.showed); return link_.tell(callbacks_.impression);
      case AdMoment::Paid: return link_.tellPaid(callbacks_.paid, spot);
      case AdMoment::Clicked: return link_.tell(callbacks_.click);
      case AdMoment::Rewarded: return link_.tell(callbacks_.reward);
      case AdMoment::Closed: return link_.tell(callbacks_.dismissed);
      case AdMoment::Failed: return link_.tell(callbacks_.failedToShow, {"display failed"});
    }
  }

  Link link_;
  // A reference is enough, as both tables are constants that last as long as the program.
  const Callbacks& callbacks_;
  std::optional<AdSpot> loaded_;
};

void defineBanner(JavaObject& plugin, const std::shared_ptr<Banner>& banner) {
  plugin.define("setBannerPos", [banner](int pos, int width, float dxCenter) { banner->move(pos, width, dxCenter); });
  plugin.define("showBanner", [banner](Text adsId, int pos, int width, int /*orien*/, bool /*iPad*/, float dxCenter) {
    // Placed first, so that a held view appears in its new place straight away.
    banner->move(pos, width, dxCenter);
    banner->show(adsId);
  });
  plugin.define("hideBanner", [banner] { banner->hide(); });
}

void defineFullScreen(JavaObject& plugin, const std::shared_ptr<FullScreen>& ad, Text load, Text show, Text clear) {
  plugin.define(load, [ad](Text adsId) { ad->load(adsId); });
  plugin.define(show, [ad] { return ad->show(); });
  plugin.define(clear, [ad] { ad->clear(); });
}

JavaRef createPlugin(Text className, const Link& link) {
  const auto plugin = std::make_shared<JavaObject>(className);
  plugin->define("Initialize", [] {});
  plugin->define("setTestMode", [](bool) {});
  plugin->define("addTestDevice", [](Text) {});
  plugin->define("setLog", [](bool) {});
  defineBanner(*plugin, std::make_shared<Banner>(link));
  defineFullScreen(*plugin, std::make_shared<FullScreen>(link, fullCallbacks), "loadFull", "showFull", "clearCurrFull");
  defineFullScreen(*plugin, std::make_shared<FullScreen>(link, giftCallbacks), "loadGift", "showGift", "clearCurrGift");
  return plugin;
}

} // namespace

TwinPlugins::TwinPlugins(Sandbox& sandbox) {
  define(sandbox, "corvel.plugin.myads.mytarget.AdsMyTarget", "mytarget");
  define(sandbox, "corvel.plugin.myads.myyandex.AdsMyYandex", "yandex");
}

void TwinPlugins::define(Sandbox& sandbox, Text className, Text network) {
  // The copies matter: both names are references to the caller's strings, and the constructor runs
  // after this method has returned.
  sandbox.java().defineClass(className).defineConstructor(
      [=, this, &sandbox](const JavaRef& /*activity*/, const JavaRef& listener) {
        // Constructing the class again replaces the listener kept here, while the earlier object
        // goes on calling its own.
        listeners_[network] = listener;
        return createPlugin(className, {sandbox, network, listener});
      });
}

} // namespace brixo
