#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brixo {

/// Checks that a receipt is the store's own, for this app.
class ReceiptValidator {
public:
  /// The time of the purchase in Unix seconds; none when the receipt is unreadable, forged, or for something else.
  static std::optional<int64_t> validate(std::string_view receipt, std::string_view productId);
  /// Whether the store marks it as a test purchase.
  static bool isIAPTest(std::string_view receipt);
};

} // namespace brixo
