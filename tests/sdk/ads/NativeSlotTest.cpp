/*
 * Tests the native ad slot, which advertises the publisher's own games when no network ad fills
 * it, and the overlay that covers the wait for an ad. The fixture stores two games before a test
 * calls startAds(), so the slots have cards to show in turn. Further tests cover which slot takes
 * clicks when several are open, and the cases in which no card may appear.
 */
#include "engine/ui/Canvas.h"
#include "sdk/ads/fullscreen/LoadingAdsCtr.h"
#include "sdk/ads/native/AdsNativeWrapper.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

struct NativeSlot : AdsTest {
  NativeSlot() {
    sandbox().setRemote("cf_game_promo_android", "");
    prefs().setText("cf_game_promo", R"({"games": [
      {"pkg": "test.crown", "name": "Crown Juggler", "des": "Keep them all in the air!", "appid": "1", "link": "",
       "icon": "http://promo.sandbox.test/CrownIcon.png", "ad_h": "http://promo.sandbox.test/CrownWide.png"},
      {"pkg": "test.parcel", "name": "Parcel Panic Pete", "des": "Every box is a birthday", "appid": "2", "link": "",
       "icon": "http://promo.sandbox.test/ParcelIcon.png", "ad_h": "http://promo.sandbox.test/ParcelWide.png",
       "ad_v": "http://promo.sandbox.test/ParcelTall.png"}]})");
    canvas.add<Canvas>().order = 500;
  }

  AdsNativeWrapper& addSlot(int layer = -1) {
    // Created hidden so that the layer and the refresh time are in place before show() opens the
    // slot.
    auto& slot = create<AdsNativeWrapper>("Ads/NativeSlot", {.parent = canvas, .shown = false});
    slot.layerObject = layer;
    slot.timeRefresh = 10;
    slot.node().show();
    return slot;
  }

  static bool takesClicks(const AdsNativeWrapper& slot) {
    return slot.adNativeObject->node().get<Button>().isEnabled();
  }

  Node& canvas = scene().createNode("Screen");
};

TEST_F(NativeSlot, WaitsForTheControllerThenAdvertisesTheGamesInTurn) {
  addSlot();
  // This slot goes while it still waits for the controller, which must not disturb the one that
  // stays.
  addSlot().node().destroy();
  play("wait 1\nexpect not shown AdsNativeObject");
  startAds("wait 1");
  // The first game still stands 17 seconds later, although timeRefresh is 10, and the second has
  // to follow within 5 more. The tap must then lead to the second game, not the first.
  play(R"(expect text AdsNativeObject.headlineTxt "Crown Juggler"
          wait 17
          expect text AdsNativeObject.headlineTxt "Crown Juggler"
          until 5 text AdsNativeObject.headlineTxt "Parcel Panic Pete"
          tap AdsNativeObject
          expect seen event click_promont
          expect seen url test.parcel)");
}

TEST_F(NativeSlot, OnlyTheTopLayerTakesClicks) {
  startAds("wait 1");
  AdsNativeWrapper &first = addSlot(3), &second = addSlot(3), &top = addSlot();
  play("wait 2");
  // The slot with the default layer, -1, lies above both slots on layer 3.
  EXPECT_TRUE(!takesClicks(first) && !takesClicks(second) && takesClicks(top));
  top.node().hide();
  // Slots on the same layer do not block each other, and they get their clicks back at once,
  // without a wait.
  EXPECT_TRUE(takesClicks(first) && takesClicks(second));
}

TEST_F(NativeSlot, NoCardComesAgainstARuleARemovalOrANetworksAd) {
  startAds("wait 1");
  AdsNativeWrapper& filled = addSlot();
  play("wait 0.05");
  // The network's ad arrives before a card has come. Asking for one by hand afterwards must not
  // cover it.
  filled.onAdResult(AD_State::AD_LOAD_OK);
  filled.getPromo();
  play("wait 2\nexpect not shown AdsNativeObject");

  AdsHelper::setRemoveAds(1);
  AdsNativeWrapper& removable = addSlot();
  removable.stillShowWhenRmAd = false;
  play("wait 1");
  // Once ads are removed, a slot that may not stay goes away as a whole, not just its card.
  EXPECT_FALSE(removable.node().isShown());

  ads().parserConfigAdsPlacement(R"({"nt_default": {"flag": 0}})");
  addSlot();
  play("wait 2\nexpect not shown AdsNativeObject");
}

TEST_F(AdsTest, TheLoadingOverlayAnswersWhenAnAdIsReadyOrTheTimeIsUp) {
  play("pref cf_open_ad_showat int 0\nset ads.admob.fills false");
  startAds();
  Node& editor = create("Sdk/AdsEditor", {.parent = ads().obWaitAd->parent(), .shown = true});
  LoadingAdsCtr& overlay = *editor.findBelow<LoadingAdsCtr>(Among::All);
  std::vector<int> answers;
  overlay.showPgr("win", [&](int state) { answers.push_back(state); });
  // The overlay lasts about 3 seconds: still there after 2.9, gone after 3.1.
  play("wait 2.9\nexpect shown LoadingAdsCtr\nwait 0.2\nexpect not shown LoadingAdsCtr");
  overlay.showPgr("win", [&](int state) { answers.push_back(state); });
  ads().loadFull4ThisTurn("win", 5);
  // The further 3 seconds run past the time limit, to show that a request answered by a loaded ad
  // is not answered again when its time is up.
  play("wait 1\nexpect not shown LoadingAdsCtr\nwait 3");
  // 0 stands for the time that ran out, 1 for the ad that became ready.
  EXPECT_THAT(answers, testing::ElementsAre(0, 1));
}

} // namespace
} // namespace brixo
