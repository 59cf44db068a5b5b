#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "FuzzTarget.h"
#include "base/Signature.h"
#include "base/Text.h"
#include "engine/content/ContentReader.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"
#include "game/flow/GameManager.h"
#include "game/pvp/server/RankingApi.h"
#include "game/pvp/server/ServerSession.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "platform/RemoteValues.h"
#include "playtest/Name.h"
#include "sandbox/StoreBilling.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/SessionClock.h"
#include "sdk/remote/RemoteConfiguration.h"
#include "sdk/store/InappHelper.h"
#include "sdk/store/ReceiptValidator.h"

namespace brixo::fuzz {
namespace {

using playtest::Session;

/// Inputs are text, so that seeds can be read: the first line chooses, and the rest is the payload.
std::pair<std::string, std::string> takeHeadAndRest(Bytes& input) {
  auto parts = text::split(input.ConsumeRemainingBytesAsString(), "\n", 2);
  parts.resize(2);
  return {parts[0], parts[1]};
}

/// Any number that the text spells, not-a-number and infinities included, as a network's own code could hand it on.
template <class Number>
Number anyNumber(const std::string& text) {
  Number number{};
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

/// What the app counts or reports as money must be some: a finding otherwise.
void expectAmount(double amount, std::string_view where) {
  if (amount >= 0 && std::isfinite(amount)) return;
  fmt::print(stderr, "{} holds the amount {}\n", where, amount);
  std::abort();
}

/// The number after the last `key=` of each line.
void expectAmounts(const std::vector<std::string>& lines, std::string_view key) {
  for (const std::string& line : lines) {
    const size_t at = line.rfind(key);
    if (at != std::string::npos) expectAmount(anyNumber<double>(line.substr(at + key.size())), line);
  }
}

/// Lets the ad rules work with whatever they have been given.
void askForAds(Session& session) {
  AdsHelper& ads = AdsHelper::Instance();
  ads.checkFullWillShow("win", false, 5, false, true, true);
  ads.loadFull4ThisTurn("win", 5);
  ads.loadGift4ThisTurn("double_reward", 5);
  ads.showBanner();
  session.frame();
}

class OneRemoteValue final : public RemoteValues {
public:
  explicit OneRemoteValue(std::pair<std::string, std::string> entry) : entry_(std::move(entry)) {}

  void fetch(std::function<void()>) override {}
  LastFetchStatus lastFetchStatus() const override { return LastFetchStatus::Success; }
  void activate(std::function<void()>) override {}
  std::string value(std::string_view key) const override { return key == entry_.first ? entry_.second : ""; }

private:
  std::pair<std::string, std::string> entry_;
  Provided<RemoteValues> provided_{*this};
};

} // namespace

void feedRemoteValue(Session& session, Bytes& input) {
  const OneRemoteValue remote(takeHeadAndRest(input));
  RemoteConfiguration::parserConfig();
  askForAds(session);
  // The next input begins with the built-in values, as it would when it is run alone.
  prefs().removeAll();
  AdsHelper::Instance().currConfig->loadFromPlayerPrefs();
}

void feedServerReply(Session& session, Bytes& input) {
  const auto [request, body] = takeHeadAndRest(input);
  session.sandbox().web().clearReplies();
  session.sandbox().web().reply("sandbox.test", 200, body);
  auto& game = *GameFlow::Instance().as<GameManager>();
  const Ref<ZAV::PVP::PVPManager> notInPvp;
  ZAV::PVP::ServerSession server(game, notInPvp, table<ZAV::PVP::PVPTroopContainerSO>("tables/Pvp/Catalogues/All"),
                                 [] { return 100; });
  if (request.starts_with('l')) {
    server.checkLogin({});
  } else if (request.starts_with('g')) {
    server.GetRevals(100, [](const auto&) {});
  } else if (request.starts_with('r')) {
    io::RankingApi::Instance().getRank("me", 1, false, [](const auto&) {});
  } else if (request.starts_with('e')) {
    Myapi::LogEventApi::Instance().logLogin();
  } else {
    server.UpdateBattle(true, {.userId = "rival"}, 1, 1, [](bool) {});
  }
  session.wait(0.06f);
}

void feedPluginMessage(Session& session, Bytes& input) {
  const auto [address, payload] = takeHeadAndRest(input);
  const auto names = text::split(address, " ");
  scene().sendMessage(names.front(), names.back(), payload);
  session.frame();
}

void feedCatalogue(Session&, Bytes& input) {
  InappUtil::Countries countries;
  logFailureOf([&] { countries = InappUtil::parserDataSkus(input.ConsumeRemainingBytesAsString()); });
  for (const auto& [code, country] : countries) {
    for (const auto& [id, package] : country.listWithId) package->rcv.hasGoods();
  }
}

/// One input in sixteen is signed, so that the reader gets past the signature.
void feedReceipt(Session& session, Bytes& input) {
  std::string receipt = input.ConsumeRemainingBytesAsString();
  if (receipt.size() % 16 == 0) {
    const auto& keys = session.sandbox().standIn<StoreBilling>().ledger().keys();
    const std::string payload =
        fmt::format(R"({{"json":{},"signature":"{}"}})", jsonQuote(receipt), rsa::sign(keys.privateKey, receipt));
    receipt = fmt::format(R"({{"Payload":{}}})", jsonQuote(payload));
  }
  ReceiptValidator::validate(receipt, "brixo.gold.1");
  ReceiptValidator::isIAPTest(receipt);
}

/// The first line names the network, and the next ones give the value (for AdMob in its billionths) and the currency.
void feedPaidEvent(Session& session, Bytes& input) {
  const auto [network, rest] = takeHeadAndRest(input);
  auto fields = text::split(rest, "\n", 2);
  fields.resize(2);
  const std::string& value = fields[0];
  if (network == "admob") {
    FIRhelper::logEventAdsPaidAdmob("fuzz", "banner", "admob", "unit", anyNumber<int64_t>(value), 0, fields[1]);
  } else if (network == "max") {
    FIRhelper::logEventAdsPaidMax("fuzz", "BANNER", "applovin", "unit", anyNumber<double>(value), "unit", "US");
  } else if (network == "fb") {
    FIRhelper::logEventAdsPaidFb("fuzz", "BANNER", "unit", anyNumber<double>(value));
  } else {
    FIRhelper::logEventAdsPaidIron("fuzz", "banner", "ironsource", "unit", anyNumber<double>(value), "US");
  }
  expectAmounts(session.trace().lines("event", "ad_impression"), " value=");
  expectAmounts(session.trace().lines("attribution", "ad_revenue"), " revenue=");
  for (const char* sum :
       {"mem_paid_admob_ltv", "mem_paid_fb_ltv", "mem_paid_max_ltv", "mem_paid_iron_ltv", "mem_tcpa_ltv_top"}) {
    expectAmount(prefs().getFloat(sum), sum);
    prefs().remove(sum);
  }
}

/// The store's product, as its settings give it: the currency on the first line, the price as a JSON number on the
/// second and the price text on the rest. It is bought, and what the analytics hear must be money.
void feedProduct(Session& session, Bytes& input) {
  const auto [currency, rest] = takeHeadAndRest(input);
  auto fields = text::split(rest, "\n", 2);
  fields.resize(2);
  const auto products = JsonValue::tryParse(fmt::format(
      R"([{{"id":"brixo.gold.1","title":"Coins","price":{},"priceText":{}}}])", fields[0], jsonQuote(fields[1])));
  if (!products || !products->at(0)["price"].isNumber()) return;
  session.sandbox().set("store.products", *products);
  session.sandbox().set("store.currency", JsonValue::parse(jsonQuote(currency)));
  InappHelper::Instance().BuyPackage("gold_1", "fuzz", [](const PurchaseCallback&) {});
  const playtest::Name buy("SandboxStore.buyBtn");
  if (session.until(2, [&] { return buy.isShown(); })) session.tap(ui().screenArea(*buy.find())->centre());
  session.wait(1.5f);
  for (const std::string& line : session.trace().lines("attribution", "af_purchase")) {
    const size_t at = line.find("af_currency=");
    const std::string code = at == std::string::npos ? "" : text::split(line.substr(at + 12), " ")[0];
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (code.size() != 3 || !std::ranges::all_of(code, isLetter)) {
      fmt::print(stderr, "{} names no currency\n", line);
      std::abort();
    }
  }
  expectAmounts(session.trace().lines("attribution", "af_purchase"), " af_revenue=");
}

void feedRetryFile(Session&, Bytes& input) {
  replaceFile(dataPath() / "fuzzed.dat", input.ConsumeRemainingBytesAsString());
  Myapi::RetryFile file(dataPath() / "fuzzed.dat", wallClock().unixMillis());
  file.saveLog({.logId = 1, .url = "http://log.sandbox.test/", .jsonData = "{}"});
  for (int left = 3; left > 0 && !file.isEmpty(); --left) {
    file.tryHead();
    file.removeLogwhenLogOkOrOvertime();
  }
}

/// The first line says whose turn it is to read. Each further line is a key, a blank and a value: an integer if it
/// reads as one, and otherwise a text.
void feedPreference(Session& session, Bytes& input) {
  const auto [reader, lines] = takeHeadAndRest(input);
  prefs().removeAll();
  for (const std::string& line : text::split(lines, "\n")) {
    const auto parts = text::split(line, " ", 2);
    const auto number = text::toInt(parts.back());
    number ? prefs().setInt(parts.front(), *number) : prefs().setText(parts.front(), parts.back());
  }
  if (reader.starts_with('a')) {
    AdsHelper::Instance().currConfig->loadFromPlayerPrefs();
    AdsHelper::Instance().configWithRegion(false);
    askForAds(session);
  } else if (reader.starts_with('s')) {
    InappHelper::Instance().initData();
    HandleSub::Instance().checkStartSub(InappHelper::Instance().listCurr());
    HandleSub::Instance().checkHandSub();
  } else if (reader.starts_with('c')) {
    sessionClock().load();
    sessionClock().countDay();
    installOrigin().load();
    FIRhelper::loadRevenueSettings();
    LogEventManager::BuildObjectLog("event");
  } else {
    DataManager::Instance()->LoadData();
    DataManager::Instance()->GetCurrentColor();
  }
}

} // namespace brixo::fuzz
