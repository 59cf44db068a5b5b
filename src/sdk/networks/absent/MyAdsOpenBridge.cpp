/*
 * Turns the plugin's named messages into the relay's events, and tells the caller whether the name
 * was one of its own.
 */
#include "sdk/networks/absent/MyAdsOpenBridge.h"

#include "base/Text.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(MyAdsOpenBridge);

void MyAdsOpenBridge::load(Text path, bool) {
  // A path of length 4 fails within this call; one of length 5 raises nothing here.
  if (text::length(path) <= 4) CBLoadFail("Path not correct");
}

bool MyAdsOpenBridge::onMessage(std::string_view method, const std::optional<std::string>& text) {
  if (method == "iOSCBLoaded") {
    CBLoaded();
  } else if (method == "iOSCBLoadFail") {
    CBLoadFail(text.value_or(""));
  } else if (method == "iOSCBOpen") {
    CBOpen();
  } else if (method == "iOSCBClose") {
    CBClose();
  } else {
    return false;
  }
  return true;
}

} // namespace brixo
