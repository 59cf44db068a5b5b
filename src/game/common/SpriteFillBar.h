#pragma once

#include "engine/scene/Component.h"

namespace brixo {

/// A bar in the world that shows for a few seconds after each change.
class SpriteFillBar : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(fillBar), FIELD(shrinkBar)}; }

  void FillAmount(float fillAmount);
  void SetActive(bool status) { node().setShown(status); }

private:
  void onUpdate() override;

  Ref<Node> fillBar, shrinkBar;
  float timeActive = 0;
};

} // namespace brixo
