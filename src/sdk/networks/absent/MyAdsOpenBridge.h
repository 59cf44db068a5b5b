#pragma once

#include "base/Event.h"
#include "sdk/networks/absent/MyAdsOpenIF.h"
#include "sdk/networks/relay/PluginRelay.h"

namespace brixo {
namespace corvel::sdk {

/// The relay of the open-ad plugin, which this product ships without. Its events are raised on the caller's thread.
class MyAdsOpenBridge : public PluginRelay<MyAdsOpenBridge>, public MyAdsOpenIF {
public:
  static constexpr const char* objectName = "MyAdsOpenBridge";

  /// Only checks the path.
  void load(Text path, bool isCache) override;

  void CBLoaded() const { onLoaded.raise(); }
  void CBLoadFail(Text err) const { onLoadFail.raise(err); }
  void CBOpen() const { onOpen.raise(); }
  void CBClose() const { onClose.raise(); }

  static inline Event<> onLoaded, onOpen, onClose;
  static inline Event<Text> onLoadFail;

private:
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override;
};

} // namespace corvel::sdk

using corvel::sdk::MyAdsOpenBridge;

} // namespace brixo
