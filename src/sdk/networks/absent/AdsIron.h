#pragma once

#include "sdk/networks/RefusingAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// IronSource, which this product ships without.
class AdsIron : public RefusingAdapter {
public:
  std::string getname() override { return "iron"; }
  void InitAds() override {}
  bool showBanner(Name, int, int, int, AdCallBack cb, float, bool) override { return refuse(cb); }
};

} // namespace corvel::sdk

using corvel::sdk::AdsIron;

} // namespace brixo
