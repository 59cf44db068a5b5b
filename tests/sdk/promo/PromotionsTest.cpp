/*
 * Checks cross promotion from the delivered JSON to the screen: storing the game list, choosing
 * whose turn it is, remembering clicks, and showing buttons and popups with downloaded pictures.
 * The preferences are the shared state. parserPromo writes the list there and the pickers read it
 * back, so a test may also plant broken text directly. Play scripts move the time on which icon
 * caching, picture changes and close buttons depend.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "engine/content/Content.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/FileHandler.h"
#include "sdk/core/PromoClickMarks.h"
#include "sdk/promo/ListOtherGame.h"
#include "sdk/promo/MoreGameStore.h"
#include "sdk/promo/MyOpenAdsStaticCtrl.h"
#include "sdk/promo/NativePromotions.h"
#include "sdk/promo/PopupMyOpenAds.h"
#include "sdk/promo/Promotions.h"
#include "sdk/promo/WrapperBtOtherGame.h"
#include "sdk/ui/stack/PopupManager.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

std::string address(std::string_view picture) { return fmt::format("http://promo.sandbox.test/{}.png", picture); }

// Name and package are the same text. The icon may hold several addresses joined by commas, as
// threeIcons does, and the game then has as many pictures. The doubled braces are fmt's way to
// print single ones.
std::string entry(std::string_view pkg, const std::string& icon = address("ParcelIcon")) {
  return fmt::format(R"({{"name":"{0}","pkg":"{0}","appid":"id.{0}","icon":"{1}","link":"","des":""}})", pkg, icon);
}

void deliver(const std::vector<std::string>& entries, int version = 0) {
  promotions().parserPromo(fmt::format(R"({{"ver":"{}","games":[{}]}})", version, text::join(entries, ",")));
}

// Turns a missing answer into an empty list, so that a test can compare both cases alike.
std::vector<std::string> listed(int count) {
  std::vector<std::string> packages;
  for (const PromoGameOb& game : Promotions::getListGamePromo(count).value_or(PromoList::Games()))
    packages.push_back(game.pkg);
  return packages;
}

struct Promo : SdkCoreTest {
  Promo() { canvas.add<Canvas>().order = 500; }

  // The button is hidden as long as it has no icon to show, hence the search among all nodes. The
  // returned reference is valid until place is destroyed or replaced.
  PromoGame& addButton() {
    place = create("Promo/OtherGame", {.parent = canvas});
    return *place->findBelow<PromoGame>(Among::All);
  }
  void showButtonAgain() {
    place->hide();
    place->show();
    play("wait 0.2");
  }

  Node& canvas = scene().createNode("Canvas");
  Ref<Node> place;
  const std::string threeIcons = address("CrownIcon") + "," + address("CrownIcon2") + "," + address("CrownIcon3");
};

TEST_F(Promo, StoresProperJsonAndReplacesAListThatDoesNotDecode) {
  // The bare quotes inside the name make this stored text undecodable, so the delivered list has
  // nothing to be compared with and simply replaces it.
  prefs().setText("cf_game_promo", R"({"games":[{"name":"a"b"}]})");
  promotions().parserPromo(R"({"games": [{"des": "a\nb\\", "ad_v": "tall", "ad_h": "abc", "name": "\",\"x\":\"",
                                          "pkg": "test.a", "appid": "1", "icon": "i,j", "link": ""}]})");
  // The keys are written in a fixed order, whatever order they came in. The name contains quotes,
  // a comma and a colon that look like JSON structure, and it must come through escaped and whole.
  EXPECT_EQ(prefs().getText("cf_game_promo"), R"({"games":[{"name":"\",\"x\":\"","pkg":"test.a","appid":"1",)"
                                              R"("icon":"i,j","link":"","ad_v":"tall","des":"a\nb\\"}]})");
}

TEST_F(Promo, OnlyANewPackageOrVersionRewritesTheList) {
  deliver({entry("test.a"), entry("test.b")});
  // Package b is known and the version is still 0, so the longer list stays. The next delivery
  // shrinks it to one game because the version changes, and the last one replaces it because c is
  // new, although the version stays 1.
  deliver({entry("test.b")});
  EXPECT_EQ(PromoList::load()->size(), 2);
  deliver({entry("test.b")}, 1);
  EXPECT_EQ(PromoList::load()->size(), 1);
  deliver({entry("test.c")}, 1);
  EXPECT_EQ(promotions().getGamePromo()->pkg, "test.c");
}

TEST_F(Promo, GamesTakeTurnsAndAClickHidesOnlyItsOwnPackage) {
  // com.x.run is the beginning of com.x.run2, so looking for the bare name in the stored marks
  // would hide both games after a click on one of them.
  deliver({entry("com.x.run"), entry("com.x.run2"), entry("com.x.jump")});
  EXPECT_EQ(promotions().getGamePromo()->pkg, "com.x.run");
  promotions().onClickPromoGame(*promotions().nextGamePromo());
  EXPECT_THAT(prefs().getText("mem_game_promo_click"), testing::StartsWith(";com.x.run2,1800000"));
  EXPECT_EQ(promotions().getGamePromo()->pkg, "com.x.jump");
  EXPECT_EQ(promotions().nextGamePromo()->pkg, "com.x.run");

  // A clicked game is not dropped from the list but moved to its end. Requests for a single game
  // take turns from one call to the next.
  EXPECT_THAT(listed(3), ElementsAre("com.x.run", "com.x.jump", "com.x.run2"));
  EXPECT_THAT(listed(1), ElementsAre("com.x.run"));
  EXPECT_THAT(listed(1), ElementsAre("com.x.jump"));

  // A remembered turn that names a game no longer in the list falls back to the first game and is
  // left in the preferences as it is.
  prefs().setText("mem_game_will_promo", "com.x.gone");
  EXPECT_EQ(promotions().nextGamePromo()->pkg, "com.x.run");
  EXPECT_EQ(prefs().getText("mem_game_will_promo"), "com.x.gone");
}

TEST_F(Promo, ABrokenStoredListAnswersNothing) {
  for (const char* stored :
       {"", "{\"games\":[", R"({"games":7,"x":0})", R"({"games":[]})", R"({"games":[{"pkg":5}]})"}) {
    prefs().setText("cf_game_promo", stored);
    EXPECT_FALSE(promotions().nextGamePromo() || Promotions::getGameHasIcon() || nativePromotions().nextPromo4Native())
        << stored;
    EXPECT_THAT(listed(3), testing::IsEmpty());
  }
}

TEST_F(Promo, ClickMarksLastADay) {
  // Exactly one day, 86400000 milliseconds, is still fresh, and one millisecond more is too old.
  // The test clock has to stand still between these lines for that to hold.
  const int64_t dayAgo = wallClock().unixMillis() - 86400000;
  // The odd entry has no readable time. It survives as long as nothing has expired, because the
  // text is then not rewritten, and it goes when an expired mark forces a rewrite.
  const std::string fresh = fmt::format("test.fresh,{}", dayAgo), odd = ";test.odd,soon;" + fresh;
  prefs().setText(promoClicks.key, odd);
  promoClicks.checkOvertimePromoClick();
  EXPECT_EQ(prefs().getText(promoClicks.key), odd);
  prefs().setText(promoClicks.key, fmt::format("{};test.old,{}", odd, dayAgo - 1));
  promoClicks.checkOvertimePromoClick();
  EXPECT_EQ(prefs().getText(promoClicks.key), fresh);
  EXPECT_TRUE(promoClicks.has("test.fresh"));
}

TEST_F(Promo, TheMoreGamesListFollowsItsId) {
  moreGameStore().parserMoregame(R"({"id": 2, "games": [{"name": "A", "icon": "i", "gameId": "g", "playAbleAds": "p",
                                                         "linkStore": "", "isStatic": 1}]})");
  // The id is the same as before, so the empty list is ignored and the one game stays.
  moreGameStore().parserMoregame(R"({"id": 2, "games": []})");
  EXPECT_EQ(moreGameStore().listMoreGame.size(), 1);
  moreGameStore().parserMoregame(R"({"id": 3})");
  EXPECT_TRUE(moreGameStore().listMoreGame.empty());
  // The list in memory is empty by now, but the stored text still describes the game of id 2.
  EXPECT_EQ(prefs().getText("my_more_game_data_mem"), "name:A,icon:i,gid:g,play:0,stic:1,ads:p");
  EXPECT_THROW(moreGameStore().parserMoregame("{}"), JsonError);
}

TEST_F(Promo, TheButtonKeepsAPickUntilItsIconIsCachedAndMovesOnAfter90Seconds) {
  deliver({entry("test.a", threeIcons), entry("test.b")});
  PromoGame& button = addButton();
  // About 2 seconds have passed on the pick, and the clock adds 80. At roughly 82 seconds test.a
  // is still the choice and its icons are there; 10 more take it past 90, and test.b follows.
  play("wait 2\nexpect not shown PromoGame\nclock +80");
  showButtonAgain();
  EXPECT_TRUE(button.node().isShown());
  EXPECT_EQ(button.game()->pkg, "test.a");
  play("clock +10");
  showButtonAgain();
  EXPECT_EQ(button.game()->pkg, "test.b");
  EXPECT_EQ(traced("attribution", "cross_promo_impression").size(), 2);
}

TEST_F(Promo, ADamagedCacheFileHidesTheButton) {
  deliver({entry("test.a")});
  // Lets the download finish first, so that the damaged content replaces the cached file and is
  // not overwritten by it.
  play("wait 1");
  replaceFile(DownloadCache::pathOf(address("ParcelIcon"), TypeData::Image), "damaged");
  addButton();
  play("wait 1\nexpect not shown PromoGame");
}

TEST_F(Promo, ThePicturesCycleAndLateOnesOfAnEarlierGameAreDropped) {
  const auto gameWith = [](const std::string& icons) {
    return PromoGameOb::getGameObFromData(JsonValue::parse(entry("test.a", icons)));
  };
  PromoGame& button = addButton();
  const Image& image = *button.node().findBelow<Image>();
  const Picture icon = Picture::load("Promo/CrownIcon");
  play("wait 0.1");
  button.intitGame(gameWith(threeIcons));
  button.show(icon);
  // The second game arrives while the three pictures of the first are still loading. If those were
  // accepted late, ListTT would hold more than the one picture.
  button.intitGame(gameWith(address("ReefIcon")));
  button.show(icon);
  play("wait 1");
  EXPECT_EQ(button.game()->ListTT.size(), 1);

  button.intitGame(gameWith(threeIcons));
  button.show();
  // The waits add up to 0.25, 0.55, 0.85, 4.25 and 4.7 seconds. The first two pictures thus change
  // quickly, while the third stays for more than 3 seconds before the cycle returns to the first.
  for (const auto& [seconds, index] : {std::pair{0.25, 0}, {0.3, 1}, {0.3, 2}, {3.4, 2}, {0.45, 0}}) {
    play(fmt::format("wait {}", seconds));
    EXPECT_TRUE(image.picture == button.game()->ListTT.at(index)) << seconds << ' ' << index;
  }
}

TEST_F(Promo, AButtonTakesOnlyItsOwnPicturesAlongWhenItGoes) {
  deliver({entry("test.a", threeIcons)});
  const PromoGameOb game = *promotions().getGamePromo();
  // The lifetimes end a button right at its start, a little later and after 1.5 seconds, so that
  // it goes at different stages of its picture loading.
  for (const float lifetime : {0.f, 0.5f, 1.5f}) {
    PromoGame& button = addButton();
    play("wait 0.1");
    button.intitGame(game);
    button.show();
    play(fmt::format("wait {}", lifetime));
    place->destroy();
    play("wait 0.5");
  }
  EXPECT_EQ(promotions().getGamePromo()->listImgs.size(), 3);
  PromoGame& button = addButton();
  play("wait 0.1");
  button.intitGame(*promotions().getGamePromo());
  button.show();
  play("wait 1.5");
  // An empty Picture here would mean that an earlier button had released something that this one
  // shares with it.
  EXPECT_EQ(std::ranges::count(button.game()->ListTT, Picture()), 0);
  EXPECT_THAT(traced("error"), testing::IsEmpty());
}

TEST_F(Promo, NoGameOrAnUnknownOneFetchesNoIcon) {
  PromoList::downLoadIconPromoGame({}, "");
  PromoList::downLoadIconPromoGame({PromoGameOb::getGameObFromData(JsonValue::parse(entry("test.a")))}, "test.gone");
  play("wait 1");
  EXPECT_THAT(traced("http"), testing::IsEmpty());
}

TEST_F(Promo, TheListHidesTheItemsThatItCannotFill) {
  deliver({entry("test.a"), entry("test.b")});
  Node& settings = create("Menu/Settings", {.parent = canvas, .shown = true});
  play("wait 1");
  EXPECT_EQ(settings.allBelow<PromoGame>().size(), 2);
  // The list has three items for two games; the third still exists but is hidden.
  EXPECT_EQ(settings.allBelow<PromoGame>(Among::All).size(), 3);
}

TEST_F(Promo, ThePreparedPopupClosesAfterThreeSecondsAndReportsOnce) {
  auto& popup = create<PopupMyOpenAds>("Popup/PopupMyOpenAds", {.parent = canvas});
  MyOpenAdsOb ad;
  ASSERT_TRUE(ad.fromString("id:4,link:unused,gid:test.reef"));
  EXPECT_EQ(ad.ToString(), "id:4,link:unused,gid:test.reef");
  std::vector<int> heard;
  popup.initAds(ad, [&](int state) { heard.push_back(state); });
  popup.node().show();
  // At 2.8 seconds the tap on the close button has no effect, and at 3.1 it closes the popup.
  play(R"(wait 2.8
          tap PopupMyOpenAds.btClose
          expect shown PopupMyOpenAds
          wait 0.3
          tap PopupMyOpenAds.btClose
          expect not shown PopupMyOpenAds)");
  popup.node().show();
  // The opened address comes from gid; the link field of this ad is not used.
  play("wait 0.1\ntap PopupMyOpenAds.imgContent\nexpect seen url test.reef");
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Promo, TheDownloadedPopupOpensItsLinkAndCloses) {
  auto& popup = PopupManager::Instance().CreateNewInstance<MyOpenAdsStaticCtrl>();
  popup.initAds(true, address("ReefPoster"), "http://store.sandbox.test/reef");
  popup.Show();
  play(R"(wait 2.8
          expect not shown MyOpenAdsStaticCtrl.btCclose
          until 0.4 shown MyOpenAdsStaticCtrl.btCclose
          tap MyOpenAdsStaticCtrl.imgBg
          expect seen url http://store.sandbox.test/reef
          until 1 not shown MyOpenAdsStaticCtrl)");
  EXPECT_TRUE(FileHandler::isExist(DownloadCache::pathOf(address("ReefPoster"), TypeData::Image)));
}

} // namespace

} // namespace brixo
