#pragma once

#include "sdk/networks/mytarget_yandex/TwinAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// Banners, interstitials and rewarded ads of Yandex.
class AdsMyYandex : public TwinAdapter {
public:
  AdsMyYandex();
};

} // namespace corvel::sdk

using corvel::sdk::AdsMyYandex;

} // namespace brixo
