#pragma once

#include "sdk/networks/mytarget_yandex/TwinAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// Banners, interstitials and rewarded ads of myTarget.
class AdsMyTarget : public TwinAdapter {
public:
  AdsMyTarget();
};

} // namespace corvel::sdk

using corvel::sdk::AdsMyTarget;

} // namespace brixo
