/*
 * Pools as its base does and reports clicks, with bit 1 of the click mask deciding about the gate.
 */
#pragma once

#include "sdk/networks/billboard/BillboardProvider.h"

namespace brixo {
namespace corvel::sdk {

class GadsmeHelper : public BillboardProvider {
public:
  GadsmeHelper() : BillboardProvider("cvgm_default") {}

  void onclickGadsme() { onBillboardClick("Gadsme_onclick", 1); }
};

} // namespace corvel::sdk

using corvel::sdk::GadsmeHelper;

} // namespace brixo
