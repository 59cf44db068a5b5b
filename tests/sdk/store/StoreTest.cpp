/*
 * Tests purchases from the product list to the saved reward, against a sandbox store whose
 * failures, delays and outcomes the scripts set. A purchase runs from the request through payment
 * and grant to the confirmation, and an entry in mem_tran_buy_pending marks an order as granted
 * until it is confirmed. Most tests break this path at one point and check that the goods come
 * once, that the request gets its answer and that no order is confirmed too early. Lists, old
 * orders and preferences that the start has to find are put in place before boot().
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <numeric>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/common/DataManager.h"
#include "sandbox/StoreBilling.h"
#include "sdk/core/SessionClock.h"
#include "sdk/store/InappHelper.h"
#include "sdk/store/ReceiptValidator.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Store : public AppTest {
protected:
  // The 1.5 seconds after the main screen give the store time to connect and deliver its products,
  // so a test can buy straight away.
  void boot() { play("start\nuntil 10 shown MainScreen\nwait 1.5"); }
  // False means that no purchase was started at once, not that no answer comes: a request can wait
  // for the products or fail later. Answers read as status and store id, such as "1 brixo.gold.1".
  bool buy(const std::string& id) {
    return InappHelper::Instance().BuyPackage(id, "test", [this](const PurchaseCallback& result) {
      answers.push_back(fmt::format("{} {}", result.status, result.skuid));
    });
  }
  void pay() { play("until 3 shown SandboxStore\ntap SandboxStore.buyBtn\nwait 1"); }
  void expectNoOverlay() { play("expect not shown SDKManager.PopupShowFirstAds"); }
  // Puts a list where a downloaded one is kept. It counts from the next initData(), so it has to
  // be written before that or before boot().
  static void writeList(std::string_view text) {
    std::filesystem::create_directories(dataPath() / "files");
    replaceFile(dataPath() / "files/cf_ina_ga.txt", text);
  }

  std::vector<std::string> answers;
};

TEST_F(Store, ADownloadedListReplacesTheBuiltInOneUnlessItIsUnusable) {
  const std::string pack = R"({"id":"gold_1","pkg":"x","price":"1","receiver":{"money":"gold:7"}})";
  // 7 gold means that the written list was taken, 5000 that the built-in one was. The unusable
  // ones are cut short, have no section that fits, repeat an id or hold a number as pkg. Since
  // 5000 follows 7, a failed reading does not keep the list loaded before it.
  const std::pair<std::string, int> cases[] = {
      {R"({"default":{"consum":[)" + pack + "]}}", 7},
      {R"({"default":{},"ad":{"consum":[)" + pack + "]}}", 7}, // "ca" goes through the language table
      {"{}", 5000},
      {R"({"default":{"consum":[)" + pack, 5000},
      {R"({"fr":{"consum":[)" + pack + "]}}", 5000},
      {R"({"default":{"consum":[)" + pack + "," + pack + "]}}", 5000},
      {R"({"default":{"consum":[{"id":"gold_1","pkg":5,"price":"1"}]}})", 5000},
  };
  play("pref mem_countryCode text CA");
  Catalogue catalogue;
  EXPECT_EQ(catalogue.getMoneyRcv("gold_1", "gold"), 0);
  for (const auto& [text, gold] : cases) {
    writeList(text);
    catalogue.initData();
    EXPECT_EQ(catalogue.getMoneyRcv("gold_1", "gold"), gold) << text;
  }
  std::filesystem::remove(dataPath() / "files/cf_ina_ga.txt");
  // Opening a pipe for reading normally blocks until someone writes to it, so initData() has to
  // see that this is no regular file or the test would hang.
  ASSERT_EQ(mkfifo((dataPath() / "files/cf_ina_ga.txt").c_str(), 0600), 0);
  catalogue.initData();
  EXPECT_EQ(catalogue.getMoneyRcv("gold_1", "gold"), 5000) << "a pipe is no list";
}

TEST_F(Store, TheLinkedListIsDownloadedOnceAndTakenAtTheNextConnection) {
  const std::string list =
      R"({"default":{"consum":[{"id":"gold_1","pkg":"x","price":"1","receiver":{"money":"gold:7"}}]}})";
  // The three characters before the link tell whether its list has been fetched: the 404 leaves
  // abc in place, and the successful download turns it into 105.
  play("reply /cf 404 ''\npref mem_link_inapp text 'abchttp://lists.sandbox.test/cf'");
  boot();
  Catalogue::getListSkuApp();
  play(
      "wait 1\nexpect seen http lists.sandbox.test\nexpect pref mem_link_inapp abchttp://lists.sandbox.test/cf\nreply "
      "/cf 200 '" +
      list + "'\nmark");
  Catalogue::getListSkuApp();
  play("wait 1\nexpect pref mem_link_inapp 105http://lists.sandbox.test/cf");
  EXPECT_EQ(readFile(dataPath() / "files/cf_ina_ga.txt"), list);
  // The running shop keeps its old list after the download; initData() is what brings the new one
  // in.
  EXPECT_EQ(InappHelper::Instance().getMoneyRcv("gold_1", "gold"), 5000);
  InappHelper::Instance().initData();
  EXPECT_EQ(InappHelper::Instance().getMoneyRcv("gold_1", "gold"), 7);

  // Marked, or already there: nothing is fetched.
  play("mark\npref mem_link_inapp text 'abchttp://lists.sandbox.test/cf'");
  Catalogue::getListSkuApp();
  play("wait 1\nexpect pref mem_link_inapp 105http://lists.sandbox.test/cf");
  Catalogue::getListSkuApp();
  play("wait 1");
  EXPECT_THAT(traced("http", "lists.sandbox.test"), IsEmpty());
}

TEST_F(Store, ProductsTakeTheirPeriodsRememberedPricesAndRewards) {
  play("pref kept text 9€");
  // Reading a reward list stops at its first bad entry: "gem" has no amount, so gold:6 and ore:1
  // are lost, and b:x hides c:2. That makes two log lines. The period of 9 becomes 0 for this kind
  // of product, and the price remembered under the store id replaces the listed one.
  const auto countries = InappUtil::parserDataSkus(R"({"default":{"non_consum":[
    {"id":"a","pkg":"kept","price":"1€","period":9,"mem_price":"1","vip":2.0,"receiver":{"dicMoneys":5,
     "money":"gold:5,gem,gold:6,ore:1","items":"a:1,b:x,c:2","equipments":"sword:1#2#3"}}]}})");
  const PkgObject& package = *countries.at("default").listWithSku.at("kept");
  EXPECT_EQ(std::tuple(package.periodSub, package.price, package.vip), std::tuple(0, "9€", 2));
  EXPECT_THAT(package.rcv.getMoneys(), ElementsAre(std::pair("gold", 5)));
  EXPECT_THAT(package.rcv.getItems(), ElementsAre(std::pair("a", 1)));
  EXPECT_THAT(package.rcv.getEquipment("sword")->listValue, ElementsAre(1, 2, 3));
  EXPECT_EQ(traced("log", "corvelkit: ex=").size(), 2u);
}

TEST_F(Store, APackWhoseGrantCannotBeReadIsNotOfferedAndItsOldOrderWaitsUnconfirmed) {
  const auto pack = [](int number, std::string_view money) {
    return fmt::format(R"({{"id":"gold_{0}","pkg":"brixo.gold.{0}","price":"1","receiver":{{"money":"{1}"}}}})", number,
                       money);
  };
  // Four grants are unusable as a whole: one is negative, one is a word, one exceeds a 32-bit int
  // and one names gem without an amount. The trailing comma of the fifth does no harm.
  writeList(R"({"default":{"consum":[)" + pack(1, "gold:-5000") + "," + pack(2, "gold:lots") + "," +
            pack(3, "gold:99999999999") + "," + pack(4, "gold:7,gem") + "," + pack(5, "gold:9,") + "]}}");
  auto& ledger = sandbox().standIn<StoreBilling>().ledger();
  ledger.add({.sku = "brixo.gold.1", .paidAt = 1'800'000'000});
  play("pref cf_open_ad_showat int 0");
  boot();
  // The fifth pack moves up to the first slot of the shop, and the slots after it stay hidden.
  play(R"(expect count log 'is not offered' 4
          expect seen log 'brixo.gold.1 is not granted'
          tap MainScreen.openShopBtn
          wait 0.3
          expect not shown ShopScreen.listPack[4]
          expect not shown ShopScreen.listPack[1]
          expect text ShopScreen.listPack[0]/Amount 9)");
  EXPECT_FALSE(buy("gold_1"));
  EXPECT_TRUE(buy("gold_5"));
  pay();
  EXPECT_THAT(answers, ElementsAre("1 brixo.gold.5"));
  // This one confirmation is for gold_5. The old order for gold_1 stays Paid in the store's books,
  // as confirming it would end it without any goods.
  EXPECT_THAT(traced("store", "confirm"), testing::SizeIs(1));
  EXPECT_EQ(ledger.orders().at(0).state, StoreLedger::State::Paid);
  EXPECT_EQ(DataManager::Gold(), 0);
}

TEST_F(Store, ARunningPurchaseBlocksOthersUntilItCountsAsLost) {
  boot();
  EXPECT_FALSE(buy("nothing"));
  EXPECT_TRUE(buy("gold_1"));
  EXPECT_FALSE(buy("gold_2"));
  // After 1200 seconds gold_1 counts as lost and is answered with 0, which makes room for gold_3.
  // The clock then jumps back, and a negative running time must not block the shop either.
  play("clock +1200");
  EXPECT_TRUE(buy("gold_3"));
  play("clock -5000");
  EXPECT_TRUE(buy("gold_4"));
  session.frame();
  EXPECT_THAT(answers, ElementsAre("0 brixo.gold.1", "0 brixo.gold.3"));
}

TEST_F(Store, ARequestBeforeTheProductsAnswersOnceHoweverItEnds) {
  play(R"(set store.failing '["connect"]')");
  boot();
  // The products are missing for a different reason in turn: no connection, a failed fetch, then a
  // product the store does not have, which still holds in the last round. Emptying answers each
  // time shows that every round gives exactly one.
  for (const char* obstacle : {"mark", R"(set store.failing '["fetchProducts"]')",
                               "set store.failing []\nset store.unavailable '[\"brixo.gold.1\"]'", "mark"}) {
    play(obstacle);
    EXPECT_FALSE(buy("gold_1"));
    play("wait 1");
    expectNoOverlay();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("0 brixo.gold.1")) << obstacle;
  }
}

TEST_F(Store, ARequestForAShortStoreIdRunsWhenTheProductsArrive) {
  writeList(R"({"default":{"consum":[{"id":"gold_1","pkg":"g1","price":"1","receiver":{"money":"gold:7"}}]}})");
  // The store id g1 lacks the usual brixo prefix. As the products arrive only after going online,
  // the request returns false, and the store's dialog then opens without a second tap.
  play(R"(set store.products '[{"id":"g1","title":"Coins","price":0.99,"priceText":"$0.99"}]')"
       "\noffline");
  boot();
  play("online");
  EXPECT_FALSE(buy("gold_1"));
  pay();
  EXPECT_THAT(answers, ElementsAre("1 g1"));
}

TEST_F(Store, APriceOrCurrencyThatCanBeNoPurchasesReportsNoRevenueButThePurchaseIsGranted) {
  // Prices below zero are refused, as are currencies that are not exactly three letters. The
  // player has paid in any case, so the purchase still succeeds and just the revenue reports are
  // left out, with one log line.
  boot();
  for (const auto& [price, currency] : {std::pair{"-1e308", R"("USD")"},
                                        {"-0.01", R"("USD")"},
                                        {"0.99", R"("X\u0000Y")"},
                                        {"0.99", R"("US")"},
                                        {"0.99", R"("US1")"},
                                        {"0.99", R"("USDX")"}}) {
    play(fmt::format(R"(mark
                        set store.products '[{{"id":"brixo.gold.1","title":"Coins","price":{},"priceText":"$1"}}]'
                        set store.currency '{}')",
                     price, currency));
    EXPECT_TRUE(buy("gold_1"));
    pay();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("1 brixo.gold.1")) << price << currency;
    play(
        "expect seen event IAP_suc_brixo_gold_1\nexpect not seen attribution af_purchase\nexpect not seen http "
        "logInApp\nexpect count log 'reports no revenue' 1");
  }

  // Three small letters are accepted. The price is still the 0.99 of the last round, and the
  // reported revenue is 0.99 times 0.7, which is 0.6930.
  play(R"(mark
          set store.currency '"eur"')");
  buy("gold_1");
  pay();
  play("expect seen attribution 'af_currency=eur af_revenue=0.6930'\nexpect seen http logInApp");
}

TEST_F(Store, AnOldOrderNeverAnswersAnotherProductsRequest) {
  sandbox().standIn<StoreBilling>().ledger().add({.sku = "brixo.gold.5", .paidAt = 1'800'000'000});
  play("offline");
  boot();
  play("online");
  EXPECT_FALSE(buy("gold_1"));
  // The old gold_5 order arrives while gold_1 is being asked for. It is credited directly, and the
  // overlay stays because the request is still open; answering it here would report the wrong
  // product.
  play("until 3 pref game_res_gold 200000\nexpect shown SDKManager.PopupShowFirstAds");
  EXPECT_THAT(answers, IsEmpty());
  pay();
  EXPECT_THAT(answers, ElementsAre("1 brixo.gold.1"));
  EXPECT_THAT(traced("event", "IAP_suc_brixo"), ElementsAre("IAP_suc_brixo_gold_1"));
}

TEST_F(Store, AnUnconfirmedOrderIsConfirmedBeforeItsProductIsBoughtAgain) {
  boot();
  play(R"(set store.failing '["confirm"]')");
  buy("gold_1");
  pay();
  // The goods were handed over but the order is still open. Its pending entry makes the restore
  // try to confirm it again without granting it twice.
  InappHelper::RestorePurchases();
  play("wait 1\nexpect seen log 'has receiver reward'\nset store.failing []\nmark");
  buy("gold_1");
  pay();
  // One confirmation closes the old order, the other belongs to the new purchase.
  EXPECT_THAT(traced("store", "confirm"), testing::SizeIs(2));
  EXPECT_THAT(answers, ElementsAre("1 brixo.gold.1", "1 brixo.gold.1"));
  EXPECT_EQ(DataManager::Gold(), 0) << "both went to a callback, so the shop must not credit them too";
  play("expect pref mem_tran_buy_pending ''");
}

TEST_F(Store, AnOrderWhoseGoodsCannotBeSavedIsConfirmedOnlyOnceTheyAre) {
  boot();
  buy("gold_1");
  play("until 3 shown SandboxStore\ntap SandboxStore.buyBtn"); // the store has the order in its books
  {
    // While the disk is full the grant cannot be saved. Confirming now could lose the goods at a
    // restart, since the store would not deliver a confirmed order again.
    const FullDisk full;
    play("wait 1");
    play("expect not seen store confirm\nexpect shown SaveNotice\nmark");
    EXPECT_FALSE(buy("gold_1")) << "the order can be neither confirmed nor bought again";
    play(
        "wait 1\nexpect not seen store purchase\nexpect not seen store confirm\nexpect seen log 'not on the disk yet'");
  }
  EXPECT_THAT(answers, ElementsAre("1 brixo.gold.1", "0 brixo.gold.1"));
  // Free space alone changes nothing. The next preference that is written takes the unsaved grant
  // to the disk with it, and then the single confirmation goes out.
  play("wait 1\nexpect not seen store confirm\npref cf_any int 1\nwait 0.5\nexpect count store confirm 1");
  play("expect pref mem_tran_buy_pending ''");
}

TEST_F(Store, AConfirmedPurchaseIsInTheLastGoodCopyOfTheSave) {
  boot();
  buy("gold_1");
  pay();
  play("expect count store confirm 1");
  const TemporaryFolder restart;
  // The copy is opened as if it were the save itself, in a folder of its own. It must hold the
  // reward and no pending entry, so that falling back on it neither loses nor repeats the
  // purchase.
  std::filesystem::copy_file(dataPath() / "preferences.db.good", restart.path() / "preferences.db");
  EXPECT_EQ(Preferences(restart.path()).getInt("game_res_gold"), DataManager::Gold());
  EXPECT_EQ(Preferences(restart.path()).getText("mem_tran_buy_pending"), "");
}

TEST_F(Store, AConfirmationThatTheDiskCannotTakeStillLeavesThePurchaseInTheLastGoodCopy) {
  play("pref cf_open_ad_showat int 0");
  boot();
  // Bought through the shop, so the gold goes to the player's balance. The delay of 0.5 leaves
  // time to fill the disk between sending the confirmation and the store's reply.
  play(
      "set store.delay 0.5\ntap MainScreen.openShopBtn\nwait 0.3\ntap ShopScreen.listPack[4]\nuntil 1 shown "
      "SandboxStore\ntap SandboxStore.buyBtn\nuntil 1 seen store confirm\nexpect pref game_res_gold 5000");
  {
    const FullDisk full; // when the store's confirmation comes
    play("wait 1\nexpect seen log OnConfirmationOk");
  }
  // With space again, both the gold and the removal of the pending entry must reach the copy
  // without further action from the player.
  play("wait 3.5");
  const TemporaryFolder restart;
  std::filesystem::copy_file(dataPath() / "preferences.db.good", restart.path() / "preferences.db");
  EXPECT_EQ(Preferences(restart.path()).getInt("game_res_gold"), 5000);
  EXPECT_EQ(Preferences(restart.path()).getText("mem_tran_buy_pending"), "");
}

TEST_F(Store, AStoreThatCannotKeepTheOrderTakesNoPayment) {
  boot();
  {
    const FullDisk full;
    buy("gold_1");
    pay();
  }
  // The store could not record the order, so the purchase fails before any money or goods change
  // hands.
  EXPECT_THAT(answers, ElementsAre("0 brixo.gold.1"));
  EXPECT_EQ(DataManager::Gold(), 0);
  play("expect not seen store confirm\nexpect seen log 'takes no payment'");
  EXPECT_TRUE(buy("gold_1")) << "nothing is left open";
}

TEST_F(Store, OnlyItsOwnEntryMarksAnOrderAsGranted) {
  const std::string id =
      sandbox().standIn<StoreBilling>().ledger().add({.sku = "brixo.gold.1", .paidAt = 1'800'000'000})->id;
  // Entries are joined by @@ and hold product and order id, split by ;;. The first has the right
  // product, but its id has an extra 1 at the end; the second is for another product. Matching by
  // a prefix would take the order for granted and withhold its 5000 gold.
  const std::string others = "brixo.gold.1;;" + id + "1@@brixo.gold.2;;";
  play("pref mem_tran_buy_pending text '" + others + "'");
  boot();
  play("until 3 pref game_res_gold 5000\nexpect pref mem_tran_buy_pending '" + others + "'");
}

TEST_F(Store, ADuplicateTransactionEndsThePurchaseWithoutPayingTwice) {
  auto& ledger = sandbox().standIn<StoreBilling>().ledger();
  const std::string id = ledger.add({.sku = "brixo.gold.1", .paidAt = 1'800'000'000})->id;
  // Granted in an earlier run, and not yet delivered again in this one.
  play("pref mem_tran_buy_pending text 'brixo.gold.1;;" + id + "'\nset store.failing '[\"fetchPurchases\"]'");
  boot();
  play("set store.failing []");
  // The store still holds the earlier order, which the pending entry shows as granted. It is
  // confirmed and its entry removed, and the request ends with 0 and no new gold.
  EXPECT_TRUE(buy("gold_1"));
  play("wait 1\nexpect seen log 'has receiver reward'\nexpect pref mem_tran_buy_pending ''");
  expectNoOverlay();

  // Here the store itself reports a duplicate. It must be handled as one failure that answers the
  // request and takes the overlay away.
  play("set store.outcome '\"DuplicateTransaction\"'\nmark");
  buy("gold_2");
  pay();
  expectNoOverlay();
  EXPECT_THAT(traced("log", "handlePurchaseFaild:"),
              ElementsAre("corvelkit: IAP handlePurchaseFaild: ProductId:=brixo.gold.2', PurchaseFailureReason:="));
  EXPECT_THAT(answers, ElementsAre("0 brixo.gold.1", "0 brixo.gold.2"));
  EXPECT_EQ(DataManager::Gold(), 0);

  // What is owned is restored by the fetch, and the request still hears.
  ledger.confirm(
      ledger.add({.sku = "brixo.removeads", .type = ProductType::NonConsumable, .paidAt = 1'800'000'000})->id);
  play("set store.outcome '\"Paid\"'\nmark");
  buy("removeads");
  play("wait 1\nexpect seen log 'err follow buy'\nexpect pref iap_removeads_memp 1");
  expectNoOverlay();
  EXPECT_THAT(answers, ElementsAre("0 brixo.gold.1", "0 brixo.gold.2", "0 brixo.removeads"));
}

TEST_F(Store, AReceiptCountsOnlyWholeSignedAndForItsProduct) {
  auto& ledger = sandbox().standIn<StoreBilling>().ledger();
  const std::string receipt = ledger.receiptOf(*ledger.add({.sku = "brixo.gold.1", .paidAt = 1'800'000'000}));
  EXPECT_EQ(ReceiptValidator::validate(receipt, "brixo.gold.1"), 1'800'000'000);
  EXPECT_EQ(ReceiptValidator::validate(receipt, "brixo.gold.2"), std::nullopt);
  EXPECT_FALSE(ReceiptValidator::isIAPTest(receipt));
  // A receipt is JSON text nested in JSON text, and these break off at successive layers. The last
  // one does name a purchaseType of 1 but has nothing beside its json field, so it must not pass
  // for a test purchase.
  for (const char* unreadable :
       {"", "[]", R"({"Payload":5})", R"({"Payload":"{}"})", R"({"Payload":"{\"json\":\"{}\"}"})",
        R"({"Payload":"{\"json\":\"{\\\"purchaseType\\\":1}\"}"})"}) {
    EXPECT_EQ(ReceiptValidator::validate(unreadable, "brixo.gold.1"), std::nullopt) << unreadable;
    EXPECT_FALSE(ReceiptValidator::isIAPTest(unreadable)) << unreadable;
  }
}

TEST_F(Store, OnlyTheAwaitedConfirmationStartsThePurchase) {
  boot();
  play(R"(set store.failing '["confirm"]')");
  // Leaves two paid orders unconfirmed, so that the restore below sends two confirmations.
  buy("gold_2");
  pay();
  buy("gold_1");
  pay();
  play("set store.failing []\nmark");
  InappHelper::RestorePurchases();
  // Both confirmations are under way when the player asks again.
  play("until 2 count log 'has receiver reward' 2\nmark");
  EXPECT_TRUE(buy("gold_1"));
  pay();
  // Of the two confirmations, the one for gold_1 starts the new purchase. Reacting to the other as
  // well would show here as a second purchase.
  EXPECT_THAT(traced("store", "purchase"), ElementsAre(R"(purchase("brixo.gold.1"))"));
  EXPECT_THAT(answers, ElementsAre("1 brixo.gold.2", "1 brixo.gold.1", "1 brixo.gold.1"));
}

TEST_F(Store, ADeferredPurchaseFreesThePlayerAndIsCreditedWhenItIsApproved) {
  boot();
  play(R"(set store.outcome '"Deferred"')");
  buy("gold_2");
  pay();
  expectNoOverlay();
  // The request was already answered with 0, so the gold is credited directly once the approval
  // comes. Waiting is neither success nor failure, and no event is sent for either.
  play("until 31 pref game_res_gold 12000\nexpect not seen event IAP_fail\nexpect not seen event IAP_suc");
  EXPECT_THAT(answers, ElementsAre("0 brixo.gold.2"));
}

TEST_F(Store, ASubscriptionWithAForgedReceiptIsNotEntitled) {
  boot();
  play("set store.tampers true");
  buy("vip_month");
  pay();
  // The store calls the subscription fully entitled, but the receipt does not pass, and the
  // receipt decides: nothing is stored.
  play("expect seen log status=FullyEntitled\nexpect not stored vip_month_status");
  EXPECT_THAT(answers, ElementsAre("0 brixo.vip.month"));
}

TEST_F(Store, ASubscriptionDeliveredAgainAfterItsGrantIsOnlyConfirmed) {
  boot();
  buy("vip_month");
  // The restore overtakes the order's own delivery.
  play("until 3 shown SandboxStore\nset store.delay 3\ntap SandboxStore.buyBtn\nset store.delay 0.1");
  InappHelper::RestorePurchases();
  play("wait 5");
  EXPECT_THAT(answers, ElementsAre("1 brixo.vip.month"));
  EXPECT_THAT(traced("store", "confirm"), testing::SizeIs(2));
  EXPECT_THAT(traced("log", "handlePurchaseSuc"), testing::SizeIs(1));
}

TEST_F(Store, ASubscriptionFromAnotherDeviceRemovesAdsAndGoesOnFromToday) {
  auto& ledger = sandbox().standIn<StoreBilling>().ledger();
  ledger.confirm(ledger
                     .add({.sku = "brixo.vip.month",
                           .type = ProductType::Subscription,
                           .paidAt = 1'800'000'000 - 3 * 86400,
                           .periodSeconds = 30 * 86400})
                     ->id);
  play("pref vip_month_date text 1,x,3");
  boot();
  play("expect pref key_mem_rm_ads 4\nexpect pref vip_month_status 2\nexpect pref vip_month_countRcv 3");
  InappHelper::RestorePurchases();
  play("wait 1\nexpect pref vip_month_countRcv 4\nexpect not seen log renew");
  EXPECT_FALSE(InappHelper::Instance().BuySubscription("vip_month", "test", {}));

  // 2592000 seconds are 30 days, enough to outlast the 27 that are left. Without renewal the ads
  // come back.
  play("set store.renews false\nset store.listsLapsed true\nclock +2592000");
  InappHelper::RestorePurchases();
  play("wait 1\nexpect pref vip_month_countRcv 300\nexpect pref key_mem_rm_ads 0");
}

/// The parameter is the zone's offset in minutes.
class RewardDays : public Store, public testing::WithParamInterface<int> {
protected:
  /// Three checks a day, each with the server's time fetched anew, as at a start.
  void passDays(int days) {
    // 28800 seconds are 8 hours, so three checks make a day. A reward given per check instead of
    // per day would appear three times in the lists.
    for (int check = 0; check < days * 3; ++check) {
      play("clock +28800");
      sessionClock().timeOnline = -1;
      InappHelper::RestorePurchases();
      play("wait 0.4");
    }
  }
  static std::vector<int> oneTo(int last) {
    std::vector<int> days(last);
    std::iota(days.begin(), days.end(), 1);
    return days;
  }

  std::vector<int> subDays, packDays;
  Subscription sub = StoreEvents::SubCallback.subscribe([this](const auto&, int day) { subDays.push_back(day); });
  Subscription pack = StoreEvents::FakeSubDailyCallback.subscribe([this](auto&, int day) { packDays.push_back(day); });
};

TEST_P(RewardDays, ComeOnceADayForTheWholePeriod) {
  play(fmt::format("zone {}", GetParam()));
  boot();
  buy("daily_gold");
  pay();
  // Day 1 comes with the purchase and days 2 to 7 with the checks. The two days beyond that show
  // that the pack stops at 7.
  passDays(9);
  EXPECT_EQ(packDays, oneTo(7));

  buy("vip_month");
  pay();
  passDays(29);
  // 29 days after the purchase day make 30 rewards. The list is emptied here so that the renewed
  // period can be counted from 1 again.
  EXPECT_EQ(std::exchange(subDays, {}), oneTo(30));
  play("expect pref vip_month_status 0\nexpect pref key_mem_rm_ads 4");

  // These two days carry the subscription over its renewal, which has to happen before renewing is
  // switched off. With the 28 that follow they make up the second 30.
  passDays(2);
  play("set store.renews false");
  passDays(28);
  EXPECT_EQ(subDays, oneTo(30)) << "after the renewal";
  passDays(2);
  play("expect pref key_mem_rm_ads 0");
}

// Ten hours east and ten hours west of UTC, so local midnight falls at different points between
// the checks.
INSTANTIATE_TEST_SUITE_P(EastAndWest, RewardDays, testing::Values(600, -600));

} // namespace
} // namespace brixo
