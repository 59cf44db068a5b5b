/*
 * Lets a caller drive the MAX plugin without knowing which class carries out the calls.
 */
#pragma once

#include <string>

namespace brixo {
namespace corvel::sdk {

/// The operations of our own MAX plugin.
class AdsMaxMyIF {
public:
  using Text = const std::string&;

  // Virtual because AdsMaxMyBridge holds the implementation in a unique_ptr to this type, and
  // deletes it through that.
  virtual ~AdsMaxMyIF() = default;

  virtual void Initialize(Text appId) = 0;
  virtual void loadOpenAd(Text placement, Text adsId) = 0;
  virtual bool showOpenAd(Text placement, int timeDelay) = 0;
  virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
  virtual void loadNativeFull(Text placement, Text adsId, int orient) = 0;
  virtual bool showNativeFull(Text placement, int timeShowBtClose, int timeDelay, bool isAutoCloseWhenClick) = 0;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMaxMyIF;

} // namespace brixo
