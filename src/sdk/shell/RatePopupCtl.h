#pragma once

#include "sdk/shell/StarPicker.h"

namespace brixo {

/// A small rating panel that stores nothing and logs nothing.
class RatePopupCtl : public StarPicker {
public:
  void onClickRate() override;

private:
  void onEnable() override { lightStars(); }
};

} // namespace brixo
