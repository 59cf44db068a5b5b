#pragma once

#include <string>

namespace brixo {
namespace corvel::sdk {

/// The operations of the Audience Network plugin. As they stand here, they are those of a product without it.
class AdsFbMyIF {
public:
  using Text = const std::string&;

  virtual ~AdsFbMyIF() = default;

  virtual void Initialize() {}
  virtual void setLog(bool /*isLog*/) {}
  virtual void setCfNtFull(int /*v1*/, int /*v2*/, int /*v3*/, int /*v4*/, int /*v5*/, int /*v6*/) {}
  virtual void setCfNtFullFbExcluse(int /*rows*/, int /*columns*/, Text /*areaExcluse*/) {}
  virtual void loadNativeFull(Text /*placement*/, Text /*adsId*/, int /*orient*/) {}
  virtual bool showNativeFull(Text /*placement*/, bool /*isNham*/, int /*timeShowBtClose*/, int /*timeDelay*/,
                              bool /*isAutoCloseWhenClick*/) {
    return false;
  }
  virtual void loadNativeIcFull(Text /*placement*/, Text /*adsId*/, int /*orient*/) {}
  virtual bool showNativeIcFull(Text /*placement*/, bool /*isNham*/, int /*timeShowBtClose*/, int /*timeDelay*/,
                                bool /*isAutoCloseWhenClick*/) {
    return false;
  }
};

} // namespace corvel::sdk

using corvel::sdk::AdsFbMyIF;

} // namespace brixo
