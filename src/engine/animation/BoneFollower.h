#pragma once

#include <string>

#include "engine/animation/Figure.h"

namespace brixo {

/// Keeps its node on a bone of a figure: a muzzle, a trail, a thing that is carried.
class BoneFollower : public Component {
public:
  Ref<Figure> figure;
  std::string bone;

  static constexpr auto fields() { return Fields{FIELD(figure), FIELD(bone)}; }

  void checkFields() const override;

private:
  void onLateUpdate() override;
};

} // namespace brixo
