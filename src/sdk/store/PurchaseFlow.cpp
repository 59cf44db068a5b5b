/*
 * Carries a purchase from the game's request through the store to the grant and the confirmation.
 * start connects, the connection fetches the products, and their arrival fetches what the player
 * owns and retries a request that was waiting. One request is open at a time, and store events are
 * matched to it by sku, by transaction or by a count of fetches. An order that arrives is checked,
 * granted, written to disk and only then confirmed. Orders that cannot go on yet wait in held_,
 * unsaved_ or unentitled_ until a later event or update takes them up.
 */
#include "sdk/store/PurchaseFlow.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "engine/net/Http.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/store/PurchaseReport.h"
#include "sdk/store/ReceiptValidator.h"

namespace brixo {
namespace {

using Phase = PurchaseRequest::Phase;

constexpr std::string_view notForSaleLine =
    "corvelkit: IAP BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
constexpr std::string_view emptyOrderLine =
    "corvelkit: IAP OnPurchasePending Could not find product in order. Unable to validate receipt or grant purchase.";

bool holdsReceipt(const StoreOrders& orders) {
  const auto hasReceipt = [](const StoreOrder& order) { return !order.receipt.empty(); };
  return std::ranges::any_of(orders.confirmed, hasReceipt) || std::ranges::any_of(orders.pending, hasReceipt);
}

void raiseOnce(Event<int>& event, int value) {
  // The listeners are cleared after one answer, so whoever wants the next one has to subscribe
  // again.
  runGuarded([&] { event.raise(value); });
  event.clear();
}

} // namespace

PurchaseFlow::PurchaseFlow(Billing& store, Catalogue& catalogue, Entitlements& entitlements)
    : m_StoreController(store), catalogue_(catalogue), entitlements_(entitlements) {
  store.setListener(this);
}

// The store holds a plain pointer to this object and must let go of it before it is destroyed.
PurchaseFlow::~PurchaseFlow() { m_StoreController.setListener(nullptr); }

// Connecting

void PurchaseFlow::start() {
  // An error here is logged and nothing more; the connection is asked for in either case.
  m_StoreController.initializeServices("production", [](const auto& error) {
    if (error) logLine("corvelkit: IAP InitializeIapService ex={}", *error);
  });
  ConnectToStore();
}

void PurchaseFlow::ConnectToStore() {
  logLine("corvelkit: IAP Store Connecting to store.");
  // waitForProducts reads this to choose between connecting and fetching, so it stays false until
  // the store has answered without an error.
  statusInit = false;
  m_StoreController.connect(guarded(lifetime_, [this](const std::optional<std::string>& error) {
    const bool goesOn = logFailureOf([&] {
      if (error) throw std::runtime_error(*error);
      statusInit = true;
      logLine("corvelkit: IAP Store Connected.");
      catalogue_.initData();
      fetchInitialProducts();
    });
    // An error from the store and an exception from the steps above both end up here. A request
    // that waits for products would otherwise get no answer.
    if (!goesOn && request_.phase() == Phase::WaitingForProducts) request_.fail();
  }));
}

void PurchaseFlow::OnStoreDisconnected(const std::string& message) {
  logLine("corvelkit: IAP OnStoreDisconnected details: {}", message);
}

void PurchaseFlow::fetchInitialProducts() {
  std::vector<ProductDefinition> definitions;
  for (const auto& [sku, package] : catalogue_.listCurr().listWithSku) {
    logLine("corvelkit: IAP fetchInitialProducts sku={} -type={}", sku, enumName(package->typeInapp));
    definitions.push_back({sku, package->typeInapp});
  }
  m_StoreController.fetchProducts(std::move(definitions));
}

void PurchaseFlow::OnProductsFetched(const std::vector<StoreProduct>& products) {
  logLine("corvelkit: IAP OnProductsFetched:");
  // An empty list counts as fetched too, so a later BuyPackage fails instead of waiting for
  // products again.
  isGetProductsInfo = Products::Fetched;
  if (products.empty()) logLine("corvelkit: IAP No Products Fetched.");
  for (const StoreProduct& product : products) {
    logLine("corvelkit: IAP Fetched sku={} price={}", product.id, product.priceText);
    // The currency of the last product in the list is the one that remains.
    CurrencyCode = product.currencyCode;
    const PkgObject* package = catalogue_.withSku(product.id);
    // The text is stored under the sku, where readProduct looks for it when the catalogue is next
    // parsed.
    if (package && package->memPrice == 1) prefs().setText(product.id, product.priceText);
  }
  runGuarded([] { StoreEvents::OnProductsFetchedCB.raise(1); });
  fetchPurchases();
  if (request_.phase() == Phase::WaitingForProducts) reBuyAffterFetchedProducts();
}

void PurchaseFlow::OnProductsFetchFailed(const std::string& reason) {
  logLine("corvelkit: IAP OnProductsFetchFailed: {}", reason);
  isGetProductsInfo = Products::Failed;
  raiseOnce(StoreEvents::OnProductsFetchedCB, 0);
  if (request_.phase() == Phase::WaitingForProducts) request_.fail();
}

// The request

bool PurchaseFlow::BuyPackage(const std::string& skuid, std::string where, PurchaseHandler cb) {
  const PkgObject* package = catalogue_.withId(skuid);
  // Neither of these refusals opens a request, so the callback is not called. After open, a result
  // of false can still be followed by an answer: from failLater, or from the second try once the
  // products are there.
  if (!package || request_.blocksOthers()) {
    package ? logLine("corvelkit: IAP BuyPackage err in pre processing")
            : logLine("corvelkit: IAP BuyPackage err {}", skuid);
    return false;
  }
  request_.open(package->sku, std::move(where), std::move(cb));
  PurchaseReport::click(package->sku);
  // This comes before beginPurchase, which could otherwise confirm an older order of the product
  // whose grant is not yet on the disk.
  if (waitsForSave(package->sku)) return false;
  if (beginPurchase("corvelkit: IAP BuyPackage product:{} but has transectionID -> ConfirmPurchase and buy",
                    "corvelkit: IAP BuyPackage PurchaseProduct: {}")) {
    return true;
  }
  // Waiting makes sense only while the products are missing and the network can bring them. A
  // product that is missing from a fetched list is simply not for sale.
  if (isGetProductsInfo != Products::Fetched && http().isReachable()) {
    waitForProducts();
  } else {
    logLine(notForSaleLine);
    request_.failLater();
  }
  return false;
}

void PurchaseFlow::waitForProducts() {
  // A working connection needs just the products; without one, ConnectToStore fetches them itself
  // once it succeeds.
  if (statusInit) {
    logLine("corvelkit: IAP BuyPackage: FAIL, not get info. fetchInitialProducts and try buy");
    fetchInitialProducts();
  } else {
    logLine("corvelkit: IAP BuyPackage: FAIL, not get info. ConnectToStore and try buy");
    ConnectToStore();
  }
  request_.enter(Phase::WaitingForProducts);
}

void PurchaseFlow::reBuyAffterFetchedProducts() {
  if (waitsForSave(request_.sku)) return;
  if (!beginPurchase("corvelkit: IAP reBuyAffterFetchedProducts ConfirmPurchase: {}",
                     "corvelkit: IAP reBuyAffterFetchedProducts PurchaseProduct: {}")) {
    // This is the second and last try. A product that still cannot be bought ends the request
    // instead of waiting again.
    request_.fail();
  }
}

bool PurchaseFlow::beginPurchase(fmt::format_string<const std::string&> confirmLine,
                                 fmt::format_string<const std::string&> buyLine) {
  const auto product = m_StoreController.findProduct(request_.sku);
  // The phase is left as it was, so the caller can still choose between waiting and failing.
  if (!product || !product->isPurchasable) return false;
  request_.enter(Phase::Running);
  // An older order of the same product has to be confirmed before the store is asked to sell it
  // again. The purchase itself is then sent from OnPurchaseConfirmed.
  if (const StoreOrder* older = pending_.findFor(product->id)) {
    logLine(confirmLine, product->id);
    // Set before confirm is called, so that an answer arriving during the call already finds what
    // it belongs to.
    request_.awaitedConfirmation = older->transactionId;
    m_StoreController.confirm(*older);
  } else {
    logLine(buyLine, product->id);
    m_StoreController.purchase(*product);
  }
  return true;
}

// Orders

bool PurchaseFlow::mustWaitForGame(const std::string& sku) const {
  // Goods can be handed out by a listener or by the request that is running for the product. With
  // neither, they would have no one to give them, so the order waits. A package without goods, or
  // one the catalogue does not know, goes ahead.
  if (StoreEvents::OnHandlePurchasePending.hasSubscribers() || request_.isRunningFor(sku)) return false;
  const PkgObject* package = catalogue_.withSku(sku);
  return package && package->rcv.hasGoods();
}

void PurchaseFlow::deliverHeldOrders() {
  if (held_.empty() || !StoreEvents::OnHandlePurchasePending.hasSubscribers()) return;
  // The list is emptied before the walk, because OnPurchasePending may put an order back into
  // held_.
  for (const StoreOrder& order : std::exchange(held_, {})) OnPurchasePending(order);
}

void PurchaseFlow::OnPurchasePending(const StoreOrder& order) {
  if (order.cart.empty()) {
    logLine(emptyOrderLine);
    // With no product named there is nothing to grant, so the order is just finished with the
    // store.
    return m_StoreController.confirm(order);
  }
  const StoreProduct& product = order.cart[0];
  if (catalogue_.isWithheld(product.id)) {
    // Confirmed, it would be paid for nothing; dropped, the player could never get it back.
    return logLine(
        "corvelkit: IAP OnPurchasePending {} is not granted: its receiver cannot be read, so the order "
        "waits unconfirmed with the store",
        product.id);
  }
  // The order is set aside before it is validated or recorded, so it later runs through all the
  // steps below as if it had just arrived.
  if (mustWaitForGame(product.id)) return held_.push_back(order);

  if (const auto purchaseDate = ReceiptValidator::validate(order.receipt, product.id)) {
    accept({product, order.transactionId, *purchaseDate, ReceiptValidator::isIAPTest(order.receipt)});
  } else {
    logLine("corvelkit: IAP OnPurchasePending Invalid receipt");
    handlePurchaseFaild(product.id, "not valid");
  }
  // The order is recorded after accept, not before: wasHandled would otherwise find the order's
  // own entry and refuse the grant. The save inside add then covers both the grant and the entry.
  confirmOnceSaved(order, pending_.add(product.id, order));
}

void PurchaseFlow::confirmOnceSaved(const StoreOrder& order, bool isSaved) {
  if (isSaved) return m_StoreController.confirm(order);
  // A redelivered order that is already waiting is neither queued nor announced a second time.
  if (std::ranges::find(unsaved_, order.transactionId, &StoreOrder::transactionId) != unsaved_.end()) return;
  logLine("The order {} is not confirmed until what it granted is on the disk", order.transactionId);
  unsaved_.push_back(order);
  runGuarded([] { StoreEvents::OnPurchaseAwaitingSave.raise(); });
}

void PurchaseFlow::confirmSavedOrders() {
  // Nothing is confirmed unless the preferences are reported as written and one more save
  // succeeds. Until then the list stays and the next update tries again.
  if (unsaved_.empty() || !prefs().isWritten() || !prefs().save()) return;
  for (const StoreOrder& order : std::exchange(unsaved_, {})) {
    logLine("The order {} is on the disk and is confirmed now", order.transactionId);
    m_StoreController.confirm(order);
  }
}

bool PurchaseFlow::waitsForSave(const std::string& sku) {
  // The first cart item can be read without a test, since OnPurchasePending turns empty carts away
  // before an order can reach unsaved_.
  const auto unsaved = std::ranges::find_if(unsaved_, [&](const StoreOrder& order) { return order.cart[0].id == sku; });
  if (unsaved == unsaved_.end()) return false;
  logLine("The order {} of {} is not on the disk yet; the store sells the product again once it is",
          unsaved->transactionId, sku);
  runGuarded([] { StoreEvents::OnPurchaseAwaitingSave.raise(); });
  request_.failLater();
  return true;
}

void PurchaseFlow::accept(const Payment& payment) {
  const std::string& sku = payment.product.id;
  logLine("corvelkit: IAP OnPurchasePending purchase ok productid={}", sku);
  const PkgObject* package = catalogue_.withSku(sku);
  // A subscription is not granted on its receipt alone. The payment waits in unentitled_ until
  // OnCheckEntitlement hears that the player is entitled; OnPurchaseConfirmed asks for that check.
  // A transaction that has passed it in this run goes on to the wasHandled test instead.
  if (package && package->isSubscription() && !entitled_.contains(payment.transactionId)) {
    logLine("corvelkit: IAP OnPurchasePending sub CheckEntitlement");
    unentitled_.set(sku, payment);
  } else if (pending_.wasHandled(payment.transactionId)) {
    logLine("corvelkit: IAP OnPurchasePending {} has receiver reward", payment.transactionId);
    // The product was granted earlier, so nothing is given now, but the request must still end or
    // it would go on running.
    if (request_.isRunningFor(sku)) request_.fail();
  } else {
    handlePurchaseSuc(payment);
  }
}

void PurchaseFlow::OnPurchaseConfirmed(const StoreOrder& order, std::optional<PurchaseFailureReason> failure) {
  logLine("corvelkit: IAP OnPurchaseConfirmed={}", order.transactionId);
  if (!failure) {
    // Commit and good copy come after this call, so that both hold the state in which the order is
    // no longer pending.
    pending_.onConfirmed(order.transactionId);
    // The store never delivers it again, so a damaged save must not give way to a copy from before it.
    prefs().commit();
    prefs().keepGoodCopy();
  }
  for (const StoreProduct& item : order.cart) {
    failure ? logLine("corvelkit: IAP OnConfirmationFailed: Product={} {}", item.id, enumName(*failure))
            : logLine("corvelkit: IAP OnConfirmationOk: product={} {}", item.id, order.transactionId);
  }
  // For a subscription held back by accept, this check leads to its grant.
  if (!order.cart.empty()) m_StoreController.checkEntitlement(order.cart[0]);

  // The rest concerns a request that waits for an older order of its product. Confirmations of
  // other orders stop here.
  if (request_.awaitedConfirmation != order.transactionId) return;
  request_.awaitedConfirmation.reset();
  const auto product = m_StoreController.findProduct(request_.sku);
  if (order.cart.empty() || !product) return request_.fail();
  logLine("corvelkit: IAP OnPurchaseConfirmed -> PurchaseProduct");
  // The older order is out of the way, so the purchase that beginPurchase put off is sent now.
  m_StoreController.purchase(*product);
}

void PurchaseFlow::OnCheckEntitlement(const StoreProduct& product, EntitlementStatus status) {
  logLine("corvelkit: IAP OnCheckEntitlement: status={} p={}", enumName(status), product.id);
  // Each confirmation of an order with a product triggers a check, so many answers have no payment
  // waiting and are ignored.
  if (!unentitled_.contains(product.id)) return;
  // The payment stays in unentitled_ after a refusal, so a later answer of FullyEntitled still
  // grants it.
  if (status != EntitlementStatus::FullyEntitled) return handlePurchaseFaild(product.id, enumName(status));
  // A copy, because the entry it comes from is erased on the next line.
  const Payment payment = unentitled_.at(product.id);
  unentitled_.erase(product.id);
  // Marked before the grant, so that a redelivery of this transaction is not held back for another
  // check.
  if (!payment.transactionId.empty()) entitled_.insert(payment.transactionId);
  handlePurchaseSuc(payment);
}

void PurchaseFlow::OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason) {
  const std::string sku = order.cart.empty() ? "" : order.cart[0].id;
  const std::string_view name = enumName(reason);
  sku.empty() ? logLine("corvelkit: IAP OnPurchaseFailed Could not find product in failed order, reason={}", name)
              : logLine("corvelkit: IAP OnPurchaseFailed product={} reason={}", sku, name);
  // A duplicate transaction may mean that the player already owns the product. For the running
  // request the answer is left to a new fetch of the purchases; every other failure ends in
  // handlePurchaseFaild.
  if (sku.empty() || reason != PurchaseFailureReason::DuplicateTransaction) {
    logLine("corvelkit: IAP OnPurchaseFailed finish buy");
  } else if (request_.isRunningFor(sku)) {
    logLine("corvelkit: IAP OnPurchaseFailed {} and check product", name);
    fetchPurchases();
    // fetchPurchases has just raised the count, so this is the number of that very fetch. The
    // request stays open until answersDuplicate reaches it.
    request_.awaitedFetch = fetchesAsked_;
    return;
  } else {
    logLine("corvelkit: IAP OnPurchaseFailed {} and not check product finish buy", name);
  }
  handlePurchaseFaild(sku, name);
}

void PurchaseFlow::OnPurchaseDeferred(const StoreOrder& order) {
  logDeferred(order);
  // Payment has been put off, so the request ends without a grant and no longer counts as running.
  if (!order.cart.empty() && request_.isRunningFor(order.cart[0].id)) request_.fail();
}

// Endings

void PurchaseFlow::handlePurchaseSuc(const Payment& payment) {
  const std::string& sku = payment.product.id;
  logLine("corvelkit: IAP handlePurchaseSuc: {}", sku);
  // Both answers are taken before finish ends the request, since they are needed after it as well.
  const bool wasRequested = request_.isRunningFor(sku);
  const bool isAnswered = wasRequested && request_.hasCallback();
  logFailureOf([&] {
    // Test devices, sandbox payments and orders that no running request asked for are left out of
    // the report. A failure while reporting is logged and does not stop the grant.
    if (DeviceIdentity::isDeviceTest() || payment.isSandbox || !wasRequested) return;
    PurchaseReport::success(payment.product, payment.transactionId, request_.buyWhere);
  });
  // What the SDK grants itself is in place before the callback or the event lets the game hand out
  // its part.
  runGuarded([&] { entitlements_.grant(sku, payment.purchaseDate); });
  if (wasRequested) request_.finish({1, sku, payment.isSandbox});
  // The goods are handed out once: by the callback when the request had one, and otherwise by the
  // listeners of the event below. The event carries the game's id, not the sku.
  if (isAnswered) return;

  logLine("corvelkit: IAP handlePurchaseSuc product pending: {}", sku);
  const PkgObject* package = catalogue_.withSku(sku);
  if (package) runGuarded([&] { StoreEvents::OnHandlePurchasePending.raise(package->id); });
}

/// A failure that names no product can only be the running purchase's.
void PurchaseFlow::handlePurchaseFaild(const std::string& sku, std::string_view reason) {
  logLine("corvelkit: IAP handlePurchaseFaild: ProductId:={}', PurchaseFailureReason:={}", sku, reason);
  // A failure of some other product leaves the running request alone.
  if (!request_.isRunningFor(sku.empty() ? request_.sku : sku)) return;
  PurchaseReport::failure(sku);
  request_.finish({0, sku});
}

// What the player owns

void PurchaseFlow::fetchPurchases() {
  ++fetchesAsked_;
  m_StoreController.fetchPurchases();
}

/// Counts an answer, and says whether the running purchase was waiting for it.
bool PurchaseFlow::answersDuplicate() {
  // Answers are matched to fetches by number. With one fetch open when a duplicate is reported,
  // the new one is number 2: the first answer brings the count to 1 and decides nothing, the
  // second brings it to 2 and decides. The cap keeps an unasked answer from pushing the count past
  // the fetches made.
  fetchesAnswered_ = std::min(fetchesAnswered_ + 1, fetchesAsked_); // the store also fetches unasked
  return request_.awaitedFetch && fetchesAnswered_ >= *request_.awaitedFetch;
}

void PurchaseFlow::OnPurchasesFetched(const StoreOrders& orders) {
  logLine("corvelkit: IAP OnPurchasesFetched:");
  runGuarded([&] { entitlements_.handleFetchedPurchsed(orders); });
  // The answer is counted on every fetch, even when no request waits for it. Any receipt in the
  // answer ends the request directly, while an answer without one goes through handlePurchaseFaild
  // and is reported as a failure too.
  if (const bool decides = answersDuplicate(); decides && holdsReceipt(orders)) {
    logLine("corvelkit: IAP handleFetchedPurchsed err follow buy!!!!!!!!!!!!");
    request_.fail();
  } else if (decides) {
    logLine("corvelkit: IAP OnPurchasesFetched and handlePurchaseFaild");
    handlePurchaseFaild(request_.sku, "");
  }
  // Raised last, so listeners find the purchases restored and a waiting request already ended.
  raiseOnce(StoreEvents::OnPurchasesFetchedCB, 1);
}

void PurchaseFlow::OnPurchasesFetchFailed() {
  logLine("corvelkit: IAP OnPurchasesFetchFailed:");
  raiseOnce(StoreEvents::OnPurchasesFetchedCB, 0);
  // A failed fetch counts as an answer as well; otherwise the numbers would fall behind and a
  // waiting request would stay open.
  if (!answersDuplicate()) return;
  logLine("corvelkit: IAP OnPurchasesFetchFailed -> handlePurchaseFaild");
  handlePurchaseFaild(request_.sku, "DuplicateTransecssion");
}

} // namespace brixo
