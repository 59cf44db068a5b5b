#pragma once

#include "sdk/networks/RefusingAdapter.h"

namespace brixo {

/// An absent network that would serve native interstitials as well.
class RefusingNativeAdapter : public RefusingAdapter {
public:
  void setCfNtFull(Name /*tuning*/) {}

  void loadNativeFull(Name, AdCallBack cb) override { refuse(cb); }
  bool showNativeFull(Name, const ShowTerms& terms, AdCallBack) override {
    isFullNt2 = terms.isShow2;
    return false;
  }
  int getNativeFullLoaded(Name) override { return 0; }

protected:
  void tryLoadNativeFull(const FullRecord& placement) override { failLoad(*placement); }
};

} // namespace brixo
