#pragma once

#include <span>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV {

/// Points at a team that is out of view, and names it.
class ArrowNav : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(playerNameText), FIELD(arrow)}; }

  void SetInfo(Color color, const std::string& playerName);
  /// At 0 it points left. The name stays upright, behind its tail.
  void turn(float degrees);
  /// Leaves out its name while that would lie over the name of one of these.
  void giveWayTo(std::span<const Ref<ArrowNav>> nearer);

private:
  Ref<Label> playerNameText;
  Ref<Image> arrow;
};

} // namespace brixo::ZAV
