/*
 * Tests the billboard front, the providers it rotates through and the pooled billboards they lend.
 * A request goes from the front to the provider whose turn it is and on to that provider's pool,
 * which answers with its template, a copy or nothing; freed billboards return to the pool. The
 * tests also follow consent, clicks and house pictures through the same objects. All of them need
 * start() first, because the front and its providers come from one scene asset, and the front is
 * found through its instance.
 */
#include "engine/content/Content.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/networks/billboard/AdCanvasHelper.h"
#include "sdk/networks/billboard/AdInMoHelper.h"
#include "sdk/networks/billboard/AdvertyHelper.h"
#include "sdk/networks/billboard/BidstackHelper.h"
#include "sdk/networks/billboard/GadsmeHelper.h"
#include "sdk/networks/billboard/GoogleHelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Billboards : SdkCoreTest {
  Billboards() { scene().createNode("FIRhelper").add<FIRhelper>(); }

  void start() {
    create("Sdk/Billboards");
    play("wait 0.1");
  }
  static AdCanvasHelper& front() { return AdCanvasHelper::Instance(); }
  template <class Provider>
  static Provider& provider() {
    // Looks below the front only, and requires the provider to exist there.
    return *front().node().findBelow<Provider>();
  }
};

TEST_F(Billboards, TheRotationNamesRegisteredProvidersAndEveryAttemptAdvancesIt) {
  start();
  EXPECT_THAT(front().ListTypeAdUse, ElementsAre(0, 1, 0));
  // A list without any entry falls back to the full rotation, whereas one with only unusable
  // entries gives an empty one. In the last case the blanks and the unregistered 5 vanish, " +2 "
  // is read as 2, and the repeated 6 keeps both turns.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {",,", {0, 1, 2, 3, 6}}, {"4,x", {}}, {"6,, +2 ,5,6", {6, 2, 6}}};
  for (const auto& [list, rotation] : cases) {
    front().initListAdcanvas(list);
    EXPECT_EQ(front().ListTypeAdUse, rotation) << list;
  }
  // The list has three entries at this point, so 7 lies outside it. The request must cope with
  // that and leave the index at 0.
  front().idxListUse = 7;
  EXPECT_FALSE(AdCanvasHelper::GenAd({}));
  EXPECT_EQ(front().idxListUse, 0);
  play("pref cf_adcanvas_enable int 0");
  front().initListAdcanvas("0");
  EXPECT_THAT(front().ListTypeAdUse, IsEmpty());
}

/// A provider with a network behind it.
struct Connected : GadsmeHelper {
  // Stands in for a network that has an ad ready by lending straight from the pool.
  Ref<BaseAdCanvasObject> genAd(const BillboardRequest& request) override { return getAdsWithType(request); }
};

TEST_F(Billboards, TheFirstProviderWithABillboardGivesItUnlessItIsExcluded) {
  start();
  Connected& connected = scene().createNode("Connected").add<Connected>();
  connected.TypeAdCanvas = AdCanvasType::AdVerty;
  connected.templates = provider<GadsmeHelper>().templates;
  connected.onAwake();
  // Takes the place of provider 1 in the rotation 0, 1, 0. Excluding 1 therefore leaves nobody to
  // answer. Without the exclusion, entry 0 gives nothing, entry 1 answers and the index moves on
  // to 2.
  front().listAdUse.set(1, connected);
  EXPECT_FALSE(AdCanvasHelper::GenAd({}, 1));
  const Ref<BaseAdCanvasObject> ad = AdCanvasHelper::GenAd({});
  ASSERT_TRUE(ad);
  EXPECT_EQ(front().idxListUse, 2);
  AdCanvasHelper::FreeAd(nullptr);
  AdCanvasHelper::FreeAd(ad);
  EXPECT_FALSE(ad->node().isShown());
  // On a low-end device the front gives nothing, even though the connected provider could still
  // lend.
  DeviceClass::devicesIsLowEnd = true;
  EXPECT_FALSE(AdCanvasHelper::GenAd({}));
}

TEST_F(Billboards, ConsentOfSixCharactersIsStoredAndRelayedWhileTheFirstFrontLives) {
  start();
  const Ref<Node> second = create("Sdk/Billboards");
  play("wait 0.1\nmark");
  // The second front removes itself, leaving the first as the only one to receive consent.
  EXPECT_FALSE(second);
  // Five characters are too short to be stored; the six sent further down are accepted.
  GameAdsHelperBridge::CBRequestGDPR.raise(1, "12345");
  play("expect not stored mem_iab_tcv2");
  GameAdsHelperBridge::CBRequestGDPR.raise(0, "0");
  GameAdsHelperBridge::CBRequestGDPR.raise(1, "123456");
  front().node().destroyNow();
  play("wait 0.1");
  // This text is long enough, so only the end of the front's life can keep it from being stored.
  GameAdsHelperBridge::CBRequestGDPR.raise(1, "too late");
  play("expect pref mem_iab_tcv2 123456");
  EXPECT_THAT(traced("log", "Bidstack"),
              ElementsAre("corvelkit: adcv Bidstack onShowCmpiOS", "corvelkit: adcv Bidstack onCMPOK=123456"));
  EXPECT_FALSE(AdCanvasHelper::Exists() || GoogleHelper::Exists());
}

TEST_F(Billboards, HouseContentsTakeTurnsAndKeepTheirPictures) {
  // Contents are separated by #, images by a comma, and the store follows a semicolon. The first
  // content thus has two images and a store, the second one image and no store.
  prefs().setText("adcanvas_v1_6x5",
                  "http://promo.sandbox.test/CrownIcon.png,b;store#http://promo.sandbox.test/None.png");
  // A stored index outside the list has to be survived: the first call still gives the first
  // content and stores 1 for the next.
  prefs().setInt("adcanvas_6x5_idx", -1);
  start();
  std::vector<std::string> arrived;
  const auto next = [&] {
    return front().getTTDefault(provider<GadsmeHelper>(), AdCanvasSize::Size6x5,
                                [&](const TTAdCanvas& content, const AdTexture& texture) {
                                  arrived.push_back(content.urlStore + " " + texture.name);
                                });
  };
  EXPECT_THAT(next()->urlImgs, SizeIs(2));
  play("expect pref adcanvas_6x5_idx 1");
  EXPECT_EQ(next()->urlStore, "");
  play("wait 2");
  // The third turn comes back to the first content. Its picture arrives without another wait
  // because it was kept from the first download, which accounts for the second entry in the list.
  next();
  EXPECT_THAT(arrived, ElementsAre("store adcanvasttdefault", "store adcanvasttdefault"));
  EXPECT_TRUE(provider<GadsmeHelper>().templates[0]->listAdInfo[0].mesh->isOn);
  EXPECT_FALSE(provider<GoogleHelper>().templates[0]->listAdInfo[0].mesh->isOn);
}

TEST_F(Billboards, PoolsLendTheTemplateThenCopiesUpToTheirCap) {
  start();
  GadsmeHelper& gadsme = provider<GadsmeHelper>();
  const Ref<BaseAdCanvasObject> original = gadsme.templates[0];
  EXPECT_FALSE(original->node().isShown() || original->listAdInfo[0].mesh->isOn);
  EXPECT_EQ(provider<AdvertyHelper>().templates[0]->listAdInfo[0].mesh->node().localPosition().x, -10000);
  EXPECT_FALSE(gadsme.getAdsWithType({.type = AdCanvasSize::Size32x5}));
  // The loop ends when the pool refuses: the template itself and 14 copies make the cap of 15.
  std::vector<Ref<BaseAdCanvasObject>> placed;
  while (const auto ad = gadsme.getAdsWithType({.placement = "road", .pos = {4, 2}})) placed.push_back(ad);
  ASSERT_THAT(placed, SizeIs(15));
  EXPECT_EQ(placed[0], original);
  // The references inside a copy must point into the copy. If they still pointed at the template,
  // every billboard would drive the same mesh.
  EXPECT_TRUE(placed[1]->listAdInfo[0].mesh->node().isWithin(placed[1]->node()));
  EXPECT_EQ(placed[1]->node().position(), Vec3(4, 2));
  // Prepares the choice after FreeAll. The billboard with a loaded ad goes first, then the last
  // one in the pool, and the destroyed one must do no harm.
  placed[3]->listAdInfo[0].isAdLoaded = true;
  placed[5]->node().destroyNow();
  AdCanvasHelper::FreeAll();
  EXPECT_EQ(gadsme.getAdsWithType({}), placed[3]);
  EXPECT_EQ(gadsme.getAdsWithType({}), placed[14]);

  EXPECT_EQ(provider<GoogleHelper>().getAdsWithType({.type = AdCanvasSize::Size32x5})->stateLoockat, 1);
  EXPECT_FALSE(provider<GoogleHelper>().getAdsWithType({}));
}

TEST_F(Billboards, ABillboardScalesFromItsFirstSizeAndFollowsItsTarget) {
  start();
  const Ref<Node> hero = scene().createNode("Hero");
  hero->setPosition({5, 0, 0});
  const auto ad = provider<BidstackHelper>().getAdsWithType({._target = hero, .stateLookat = 2, .isFloowY = true});
  // Scales apply to the first size and do not build up: 6 by 5 scaled by 2 and 0.5 gives 12 by
  // 2.5, whatever the earlier factor of 3 did.
  ad->setScaleAd({3, 3});
  ad->setScaleAd({2, 0.5f});
  ad->showAds();
  EXPECT_EQ(ad->listAdInfo[0].mesh->node().parent()->localScale(), Vec3(12, 2.5f, 1));
  EXPECT_EQ(ad->listObBoard[0]->localPosition(), Vec3(0, 1.5f, -0.8f));
  ad->hideDefault(true);
  EXPECT_FALSE(ad->listObBoard[0]->isShown() || ad->listAdInfo[0].defaultMesh->node().isShown());

  // The target rises by 2, but one update moves the billboard only 7.5 / 60 = 0.125, so it glides
  // instead of jumping. The turn towards the target is complete after that one update, and the
  // look state falls back to 0.
  hero->moveBy({0, 2});
  ad->onHelperUpdate();
  EXPECT_NEAR(ad->node().position().y, 7.5 / 60, 1e-4);
  EXPECT_NEAR(ad->node().rotation().y, 90, 1e-3);
  EXPECT_EQ(ad->stateLoockat, 0);
  for (int frame = 0; frame < 60; ++frame) ad->onHelperUpdate();
  EXPECT_NEAR(ad->node().position().y, 2, 0.1);
  // A billboard may outlive its target, so an update without one has to pass.
  hero->destroyNow();
  ad->onHelperUpdate();
}

TEST_F(Billboards, WhatABillboardLacksIsSkipped) {
  start();
  GadsmeHelper& gadsme = provider<GadsmeHelper>();
  const Ref<BaseAdCanvasObject> ad = gadsme.getAdsWithType({});
  // Parts are taken away one by one. A mesh without a parent still switches on, and destroyed
  // meshes and boards are simply passed over.
  ad->listAdInfo[0].mesh->node().setParent(nullptr);
  ad->showAds();
  EXPECT_TRUE(ad->listAdInfo[0].mesh->isOn);
  ad->listAdInfo[0].mesh->node().destroyNow();
  ad->listObBoard[0]->destroyNow();
  ad->showAds();
  ad->hideAds();
  EXPECT_FALSE(ad->listAdInfo[0].defaultMesh->isOn);

  // Without its helper the billboard has no pool to return to, so freeing it changes nothing and
  // it stays visible.
  ad->adCanvasHelper = nullptr;
  AdCanvasHelper::FreeAd(ad);
  EXPECT_TRUE(ad->node().isShown());
  gadsme.templates = {nullptr};
  EXPECT_FALSE(gadsme.getAdsWithType({}));
}

TEST_F(Billboards, AClickWithItsBitKeepsTheAppOpenAdAwayUntilThePlayerIsBack) {
  play("pref cf_adcanvas_click int 1");
  start();
  // The preference is a set of bits. With the value 1 a Google click leaves app open ads allowed,
  // while the AdInMo and Gadsme clicks hold them back.
  provider<GoogleHelper>().onclickGoogle();
  EXPECT_TRUE(isAlowShowAppOpenAd);
  provider<AdInMoHelper>().onclickAdInMo();
  // Without leaving the app the block lasts between 3.4 and 3.6 seconds. After a pause and resume,
  // as with Gadsme below, it is over between 0.25 and 0.45 seconds.
  play("wait 3.4");
  EXPECT_FALSE(isAlowShowAppOpenAd);
  play("wait 0.2");
  EXPECT_TRUE(isAlowShowAppOpenAd);
  provider<GadsmeHelper>().onclickGadsme();
  play("pause\nresume\nwait 0.25");
  EXPECT_FALSE(isAlowShowAppOpenAd);
  play("wait 0.2");
  EXPECT_TRUE(isAlowShowAppOpenAd);
  EXPECT_THAT(traced("event", "_onclick"), ElementsAre("Google_onclick", "AdInMo_onclick", "Gadsme_onclick"));
}

TEST_F(Billboards, BidstackPlacementsTakeTurns) {
  start();
  BidstackHelper& bidstack = provider<BidstackHelper>();
  for (const char* id : {"bidstack-a", "bidstack-b", "bidstack-a"}) EXPECT_EQ(bidstack.getPlacementId({}), id);
  // A type without placements gives nothing, and so does an index outside its list.
  EXPECT_FALSE(bidstack.getPlacementId(BidstackPlacementType::P_V4x3));
  bidstack.listPlacementsWithType[0].idx = -1;
  EXPECT_FALSE(bidstack.getPlacementId({}));
}

} // namespace

} // namespace brixo
