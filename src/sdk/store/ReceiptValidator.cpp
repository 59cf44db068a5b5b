/*
 * Checks a store receipt by unwrapping its nested JSON and verifying the signature on the
 * innermost text. The purchase must then name this app and the expected product before its time is
 * returned. Malformed JSON ends in a refusal, not in an exception for the caller.
 */
#include "sdk/store/ReceiptValidator.h"

#include "base/Log.h"
#include "base/Service.h"
#include "base/Signature.h"
#include "platform/Billing.h"
#include "platform/Settings.h"

namespace brixo {
namespace {

/// A receipt is three levels of JSON, each a text inside the last.
JsonValue inner(const JsonValue& outer, std::string_view name) { return JsonValue::parse(outer[name].asText()); }

std::string publicKey() {
  // A key in the settings takes precedence over the one that the billing service supplies.
  const std::string configured = setting("store.publicKey");
  return configured.empty() ? service<Billing>().publicKey() : configured;
}

} // namespace

std::optional<int64_t> ReceiptValidator::validate(std::string_view receipt, std::string_view productId) {
  try {
    const JsonValue payload = inner(JsonValue::parse(receipt), "Payload");
    // The signature covers the exact text of "json", so it is checked on the raw string before
    // that is parsed.
    if (!rsa::verify(publicKey(), payload["json"].asText(), payload["signature"].asText())) return std::nullopt;
    const JsonValue purchase = inner(payload, "json");
    if (purchase["packageName"].asText() != setting("app.packageId")) return std::nullopt;
    if (purchase["productId"].asText() != productId) return std::nullopt;
    // The store gives milliseconds: 1700000000999 becomes 1700000000.
    return purchase["purchaseTime"].asLong() / 1000;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Looks at no signature, which is the part of `validate`. An unreadable receipt counts as no test
// purchase.
bool ReceiptValidator::isIAPTest(std::string_view receipt) {
  try {
    const JsonValue purchase = inner(inner(JsonValue::parse(receipt), "Payload"), "json");
    logLine("corvelkit: IAP isIAPTest orderId={}", purchase["orderId"].toText());
    return purchase.has("purchaseType") && purchase["purchaseType"].asInt() == 1;
  } catch (const JsonError&) {
    return false;
  }
}

} // namespace brixo
