#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "engine/tween/Tween.h"

namespace brixo {

/// Runs the tweens in the order in which they were made, so that of two on one value the later writes last.
class Tweens {
public:
  Tween add(Owner target, float seconds, std::function<Tween::Writer()> begin);
  std::vector<Tween> of(Owner target) const;

  void update();
  void clear() { running_.clear(); }

private:
  Provided<Tweens> provided_{*this};
  std::vector<std::shared_ptr<TweenState>> running_;
};

} // namespace brixo
