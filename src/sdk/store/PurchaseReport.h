#pragma once

#include <string>

#include "platform/Billing.h"

/// What the analytics hear of purchases.
namespace brixo::PurchaseReport {

void click(const std::string& sku);
void failure(const std::string& sku);
void success(const StoreProduct& product, const std::string& transactionId, const std::string& buyWhere);

} // namespace brixo::PurchaseReport
