/*
 * Puts the ad controller over four scripted adapters and records what it asks of them. Calls on
 * all adapters go into one static list, each opened by its adapter's number, so a test can check
 * the order across networks. Loads are answered inside the call according to `ready`, while a
 * full-screen show only stores its callback, which the test fires later through report() or
 * closeLast(). A test calls start() before its first request, because that hands the adapters to
 * the controller and then forgets the calls made during startup.
 */
#pragma once

#include <fmt/format.h>

#include <set>

#include "support/AdsTest.h"

namespace brixo {

/// An adapter that serves what the test says is ready, notes each call, and leaves the answers to the test.
class FakeAdapter : public AdsBase {
public:
  // This number opens the adapter's lines in `calls`, and step lists such as 'cir:6,8' name the
  // source by it.
  explicit FakeAdapter(int id) { adsType = id; }

  std::string getname() override { return "fake"; }
  void InitAds() override {}
  void clearCurrFull(Name) override {}
  void clearCurrGift(Name) override {}

  void loadBanner(Name pl, AdCallBack cb) override { load("banner", pl, cb); }
  bool showBanner(Name pl, int, int, int, AdCallBack cb, float, bool) override { return showView("banner", pl, cb); }
  void hideBanner() override { note("hide banner"); }
  void destroyBanner() override { note("destroy banner"); }
  bool showBnNt(Name pl, int, int, int, AdCallBack cb, float) override { return showView("native banner", pl, cb); }
  bool showNtCl(Name pl, int, int, float, bool, AdCallBack) override { return showView("native collapsible", pl, {}); }
  bool showCollapseBanner(Name pl, int, int, int, float, AdCallBack cb) override {
    return showView("collapsible", pl, cb);
  }

  void loadFull(Name pl, AdCallBack cb) override { load("full", pl, cb); }
  void loadGift(Name pl, AdCallBack cb) override { load("gift", pl, cb); }
  void loadNativeIcFull(Name pl, AdCallBack cb) override { load("icon", pl, cb); }
  void loadFullRwInter(Name pl, AdCallBack cb) override { load("rwinter", pl, cb); }
  void loadFullRwRw(Name pl, AdCallBack cb) override { load("rwrw", pl, cb); }
  int getFullLoaded(Name) override { return ready.contains("full"); }
  // "high gift" gives 2 and wins over "gift", which gives 1; with neither the answer is 0.
  int getGiftLoaded(Name) override { return ready.contains("high gift") ? 2 : ready.contains("gift"); }
  int getNativeIcFullLoaded(Name) override { return ready.contains("icon"); }
  int getFullRwRwLoaded(Name) override { return ready.contains("rwrw"); }
  bool showFull(Name pl, float, bool, AdCallBack cb) override { return show("full", pl, cb); }
  bool showGift(Name pl, float, AdCallBack cb) override { return show("gift", pl, cb); }
  bool showNativeIcFull(Name pl, const ShowTerms&, AdCallBack cb) override { return show("icon", pl, cb); }
  bool showFullRwRw(Name pl, float, bool, AdCallBack cb) override { return show("rwrw", pl, cb); }

  /// Of all adapters: "6 load full full_win".
  static inline std::vector<std::string> calls;
  /// The callbacks of the full-screen ads that started, and of the banners that were asked for.
  static inline std::vector<AdCallBack> shows, views;
  // Looked up at each call, so a test can change it between requests. Showing an ad does not use
  // it up: the format stays ready until the test removes it.
  std::set<std::string> ready;
  /// A banner that is not ready fails inside the call; otherwise it stays pending.
  bool failsBanners = false;

private:
  void AdsAwake() override { isEnable = true; }
  void tryLoadBanner(const BannerRecord&) override {}
  void tryLoadFull(const FullRecord&) override {}
  void tryloadGift(const FullRecord&) override {}

  void note(std::string_view call) { calls.push_back(fmt::format("{} {}", adsType, call)); }
  // Answers before it returns, so a controller that moves on after a failure makes its next load
  // inside this one, and tests need no wait. With ready = {"full"}, a "full" load gets AD_LOAD_OK
  // and an "icon" load AD_LOAD_FAIL.
  void load(Name format, Name pl, const AdCallBack& cb) {
    note(fmt::format("load {} {}", format, pl));
    answer(cb, ready.contains(format) ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
  }
  bool show(Name format, Name pl, const AdCallBack& cb) {
    // A refusal leaves no line, so calls("show") lists only the full-screen ads that started.
    if (!ready.contains(format)) return false;
    note(fmt::format("show {} {}", format, pl));
    shows.push_back(cb);
    return true;
  }
  bool showView(Name format, Name pl, const AdCallBack& cb) {
    // Noted even when the result is false, unlike in show(), so tests can see each banner source
    // that was tried.
    note(fmt::format("show {} {}", format, pl));
    // Stored before the failure is answered, because that answer may lead to another view, which
    // has to come after this one.
    views.push_back(cb);
    if (!ready.contains(format) && failsBanners) answer(cb, AD_State::AD_LOAD_FAIL);
    return ready.contains(format);
  }
};

/// The controller over AdMob, its lower-floor list, MAX and myTarget, all faked.
class FakeNetworks : public AdsTest {
protected:
  using enum AD_State;

  /// The script stores the configuration.
  void start(std::string_view script = "") {
    // Runs before the controller exists, so that it finds these preferences when it starts.
    play(script);
    auto controller = std::make_unique<AdsHelper>();
    // One adapter fills both roles, so the calls of either carry the number 0.
    controller->adsAdmob = controller->adsAdmobMy = admob;
    controller->adsAdmobMyLower = lower;
    controller->adsApplovinMax = max;
    controller->adsMyTarget = target;
    root.attach(std::move(controller));
    play("wait 0.5");
    forget();
  }

  void forget() {
    // `shows` and `views` stay, so the indexes given to report() go on counting across this.
    FakeAdapter::calls.clear();
    play("mark");
  }

  /// Those that contain `part`.
  static std::vector<std::string> calls(std::string_view part) {
    std::vector<std::string> found;
    std::ranges::copy_if(FakeAdapter::calls, std::back_inserter(found),
                         [&](auto& call) { return call.find(part) != call.npos; });
    return found;
  }

  static void report(size_t show, std::initializer_list<AD_State> states) {
    // A copy, because an answer may start another ad, and the growing vector could move the
    // callback while it runs. An index with no show behind it throws.
    const AdCallBack cb = FakeAdapter::shows.at(show);
    for (const AD_State state : states) cb(state);
  }

  void closeLast() {
    report(FakeAdapter::shows.size() - 1, {AD_SHOW, AD_CLOSE});
    // Gives the controller time to settle the close before the next request or check.
    play("wait 0.3");
  }

  // Declared before the adapters, since they are added to it while the fixture is being built.
  Node& root = scene().createNode("Ads");
  FakeAdapter &admob = root.add<FakeAdapter>(0), &lower = root.add<FakeAdapter>(10), &max = root.add<FakeAdapter>(6),
              &target = root.add<FakeAdapter>(8);
};

} // namespace brixo
