#pragma once

#include "base/Event.h"
#include "sdk/networks/billboard/BillboardProvider.h"

namespace brixo {
namespace corvel::sdk {

class AdInMoHelper : public BillboardProvider {
public:
  AdInMoHelper() : BillboardProvider("cvgm_default") {}

  void onclickAdInMo() { onBillboardClick("AdInMo_onclick", 1); }

  /// For the network to raise.
  static inline Event<const std::string&> onPurchaseSuccess;
};

} // namespace corvel::sdk

using corvel::sdk::AdInMoHelper;

} // namespace brixo
