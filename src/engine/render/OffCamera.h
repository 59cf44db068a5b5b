#pragma once

namespace brixo {

/// A second base for a component that draws its node's subtree itself, as a canvas does: cameras do not look inside.
class OffCamera {
protected:
  ~OffCamera() = default;
};

} // namespace brixo
