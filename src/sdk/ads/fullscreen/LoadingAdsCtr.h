#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brixo {
namespace corvel::sdk {

/// Keeps its parent, an overlay, on the screen until an interstitial is ready, for 3 seconds at most.
class LoadingAdsCtr : public Component {
public:
  /// Hears 1 when an ad is ready, and 0 when the time is up.
  using onSHowPgr = std::function<void(int)>;

  void showPgr(std::string pl, onSHowPgr cb);

private:
  void onEnable() override { startRoutine(timeOut()); }
  void onUpdate() override;
  Routine timeOut();
  void finish(int state);
  void setOverlayShown(bool shown);

  std::string placement;
  onSHowPgr _cb;
};

} // namespace corvel::sdk

using corvel::sdk::LoadingAdsCtr;

} // namespace brixo
