#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// Carries work onto the main thread, and delays it by the wall clock. Due entries run once a frame, in the order in
/// which they were posted; an undelayed one that a running action posts runs in the same pass.
class AdsProcessCB : public Component, public SharedInstance<AdsProcessCB> {
public:
  static constexpr const char* absence = "AdsProcessCB could not be found: add the AdsProcessCB object to the scene";

  /// Any thread may post. `time` is in seconds.
  void Enqueue(std::function<void()> action, float time = 0);

private:
  void onCreate() override { claimInstance(); }
  void onUpdate() override;
};

} // namespace brixo
