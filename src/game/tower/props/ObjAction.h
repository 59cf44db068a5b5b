#pragma once

#include "engine/scene/Component.h"

namespace brixo::Treasure {

/// The look of a trap.
class ObjAction : public Component {
public:
  /// It goes off.
  virtual void Action() = 0;
  void SetActive(bool status) { node().setShown(status); }
};

} // namespace brixo::Treasure
