#pragma once

#include "engine/scene/Component.h"

namespace brixo {

/// Runs the Layout of its node again, a moment after the node is shown.
class RefreshLayoutGroup : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(refreshOnEnable), FIELD(delay)}; }

private:
  void onEnable() override;
  Routine refresh();

  bool refreshOnEnable = true;
  float delay = 0;
};

} // namespace brixo
