/*
 * Answers the calls of the MaxSdk interface with the help of the ad stage and raises its events.
 * For interstitial and rewarded ads, load() marks a unit as loaded and show() uses that up, with
 * one ad of a format on the screen at a time. Banners have a state for each unit: the calls change
 * it, and updateBanner() derives the look and the visibility from it. Their loading repeats by
 * itself until the banner is destroyed.
 */
#include "sandbox/ads/MaxStandIn.h"

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

// Both tables are indexed by the value of MaxSdk::Format and must keep its order.
constexpr const char* formatNames[] = {"banner", "interstitial", "rewarded"};
constexpr const char* callNames[] = {"Banner", "Interstitial", "Rewarded"};

// Indexed by the value of AdMoment, so it must keep that order: Closed is 4 and gives Hidden.
constexpr MaxSdk::Happening happeningOf[] = {MaxSdk::Displayed,      MaxSdk::RevenuePaid, MaxSdk::Clicked,
                                             MaxSdk::RewardReceived, MaxSdk::Hidden,      MaxSdk::DisplayFailed};

AdSpot spotOf(MaxSdk::Format format, const std::string& unit) { return {"max", formatNames[format], unit}; }

std::string written(const std::string& value) { return jsonQuote(value); }
std::string written(float value) { return text::shortest(value); }
std::string written(MaxSdk::BannerPosition value) { return std::string(enumName(value)); }

void traceCall(std::string_view call, const auto&... arguments) {
  trace("max", fmt::format("{}({})", call, text::join(std::vector{written(arguments)...}, ", ")));
}

} // namespace

MaxStandIn::MaxStandIn(Sandbox& sandbox) : sandbox_(sandbox), stage_(sandbox.standIn<AdStage>()) {}

void MaxStandIn::setExtra(Text key, Text value) { traceCall("setExtra", key, value); }
// The trace shows that the call was made, but not the key.
void MaxStandIn::setKey(Text /*sdkKey*/) { trace("max", "setKey(...)"); }
std::string MaxStandIn::countryCode() { return sandbox_.settings()["plugin.country"].asText(); }
bool MaxStandIn::isTablet() { return sandbox_.settings()["ads.max.isTablet"].asBool(); }

void MaxStandIn::initialize(const std::vector<std::string>& units) {
  traceCall("initialize", text::join(units, ","));
  // The first call counts even if the settings forbid the start, so later ones do nothing and the
  // event is raised at most once.
  if (std::exchange(isStarted_, true) || !sandbox_.settings()["ads.max.starts"].asBool()) return;
  sandbox_.later(sandbox_.settings()["ads.max.startDelay"].asDouble(), [this] { onInitialized.raise(); });
}

void MaxStandIn::setUnitExtra(Format format, Text unit, Text key, Text value) {
  traceCall(fmt::format("set{}Extra", callNames[format]), unit, key, value);
  if (format != Banner || key != "adaptive_banner") return;
  // Makes the unit's entry if there is none, so a value that is set before createBanner() is kept
  // for it.
  banners_[unit].isAdaptive = value == "true";
  updateBanner(unit);
}

void MaxStandIn::raise(Format format, Happening happening, Text unit, Text error) {
  const AdSpot spot = spotOf(format, unit);
  on(format, happening).raise({unit, happening == LoadFailed ? "" : stage_.source(spot), stage_.revenue(spot), error});
}

void MaxStandIn::load(Format format, Text unit) {
  traceCall(fmt::format("load{}", callNames[format]), unit);
  stage_.load(spotOf(format, unit), [=, this](bool isFilled) {
    if (!isFilled) return raise(format, LoadFailed, unit, "no fill");
    // Comes before the event, so that a listener can call show() from inside it.
    loaded_.insert(unit);
    raise(format, Loaded, unit);
  });
}

void MaxStandIn::show(Format format, Text unit) {
  traceCall(fmt::format("show{}", callNames[format]), unit);
  // If an ad of this format is on the screen, the second test is skipped and the loaded ad remains
  // for a later call. Otherwise erasing uses it up, and a count of 0 means that none was loaded.
  if (onScreen_.contains(format) || loaded_.erase(unit) == 0) {
    // Deferred even without a delay, so that the event does not arrive inside the caller's own
    // show().
    return sandbox_.later(0, [=, this] { raise(format, DisplayFailed, unit, "not ready"); });
  }
  onScreen_.insert(format);
  // The format is free as soon as the ad has left the screen, which can be before Hidden is
  // raised.
  const AdShowOptions options{.isRewarded = format == Rewarded, .onGone = [=, this] { onScreen_.erase(format); }};
  stage_.show(spotOf(format, unit), options, [=, this](AdMoment moment) {
    raise(format, happeningOf[static_cast<int>(moment)], unit, moment == AdMoment::Failed ? "display failed" : "");
  });
}

// Remembers the view of this moment and runs the action only if the unit still has the same one.
// After a destroy and a new create, answers meant for the old banner are dropped, so they cannot
// start a second refresh cycle.
auto MaxStandIn::whileBannerLives(Text unit, auto action) {
  return [this, unit, action, view = banners_[unit].view](auto... arguments) {
    if (view && view == banners_[unit].view) action(arguments...);
  };
}

void MaxStandIn::createBanner(Text unit, BannerPosition position) {
  traceCall("createBanner", unit, position);
  BannerUnit& banner = banners_[unit];
  // A second call changes nothing, not even the position.
  if (banner.view) return;
  banner.position = position;
  banner.view = SandboxBanner::create(spotOf(Banner, unit));
  banner.view->onClicked = [=, this] { raise(Banner, Clicked, unit); };
  updateBanner(unit);
  loadBanner(unit);
}

void MaxStandIn::loadBanner(Text unit) {
  stage_.load(spotOf(Banner, unit),
              whileBannerLives(unit, [=, this](bool isFilled) { onBannerResult(unit, isFilled); }));
}

void MaxStandIn::onBannerResult(Text unit, bool isFilled) {
  // Each result plans exactly one next step, after a failure as well, so a single cycle runs for
  // each banner.
  refreshBannerLater(unit, sandbox_.settings()[isFilled ? "ads.max.bannerRefresh" : "ads.max.bannerRetry"].asDouble());
  if (!isFilled) return raise(Banner, LoadFailed, unit, "no fill");
  // A failed refresh does not clear this flag, so the previous ad stays on the screen. Each new ad
  // can be paid for once.
  banners_[unit].isLoaded = true;
  banners_[unit].isPaid = false;
  updateBanner(unit);
  raise(Banner, Loaded, unit);
}

/// A hidden banner keeps the ad that it has.
void MaxStandIn::refreshBannerLater(Text unit, double seconds) {
  sandbox_.later(seconds, whileBannerLives(unit, [=, this] {
                   const BannerUnit& banner = banners_[unit];
                   // Checks again after the same time without loading. A banner that has no ad yet
                   // goes on trying even while it is hidden.
                   banner.isLoaded && !banner.isWanted ? refreshBannerLater(unit, seconds) : loadBanner(unit);
                 }));
}

void MaxStandIn::updateBanner(Text unit) {
  BannerUnit& banner = banners_[unit];
  if (!banner.view) return;
  const auto edge =
      banner.position == BannerPosition::TopCenter ? SandboxBanner::Edge::Top : SandboxBanner::Edge::Bottom;
  banner.view->setLook(
      {edge, {banner.isAdaptive ? 0 : banner.width * SandboxBanner::point, SandboxBanner::stripHeight}});
  const bool isShown = banner.isWanted && banner.isLoaded;
  banner.view->node().setShown(isShown);
  // The flag is touched only when the banner is really shown, so an ad loaded while hidden is paid
  // for at its first showing, and hiding and showing it again adds nothing.
  if (isShown && !std::exchange(banner.isPaid, true))
    sandbox_.later(0, [=, this] { raise(Banner, RevenuePaid, unit); });
}

void MaxStandIn::setBannerWidth(Text unit, float points) {
  traceCall("setBannerWidth", unit, points);
  // A width that is set before createBanner() is kept, whereas a position is replaced by the
  // argument of that call.
  banners_[unit].width = points;
  updateBanner(unit);
}

void MaxStandIn::moveBanner(Text unit, BannerPosition position) {
  traceCall("moveBanner", unit, position);
  banners_[unit].position = position;
  updateBanner(unit);
}

void MaxStandIn::showBanner(Text unit) {
  traceCall("showBanner", unit);
  // A call before createBanner() is not remembered: without a view the banner is not wanted, and
  // it must be shown again after its creation.
  banners_[unit].isWanted = static_cast<bool>(banners_[unit].view);
  updateBanner(unit);
}

void MaxStandIn::hideBanner(Text unit) {
  traceCall("hideBanner", unit);
  banners_[unit].isWanted = false;
  updateBanner(unit);
}

void MaxStandIn::destroyBanner(Text unit) {
  traceCall("destroyBanner", unit);
  // Resets the whole entry, with width, position and adaptive flag, before the view goes. Delayed
  // calls for the old view then find that it is no longer the unit's own and do nothing.
  if (const Ref<SandboxBanner> view = std::exchange(banners_[unit], {}).view) view->remove();
}

Rect MaxStandIn::bannerLayout(Text unit) {
  const Ref<SandboxBanner> view = banners_[unit].view;
  // An empty area if the unit has no banner.
  return view ? view->screenArea() : Rect{};
}

} // namespace brixo
