/*
 * Declares the defeat screen, which Active fades in and Continue leaves.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"

namespace brixo::ZAV::PVP {

class PVPManager;

/// The screen after a lost battle.
class PVPUIDefeat : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(continueButton), FIELD(canvasGroup)}; }

  void Initialize(PVPManager& mode);
  void Active();
  // Hides at once with no fade; alpha needs no reset here because Active does it.
  void Deactive() { node().hide(); }
  void Continue();

private:
  Ref<Button> continueButton;
  Ref<Group> canvasGroup;
  Ref<PVPManager> manager;
};

} // namespace brixo::ZAV::PVP
