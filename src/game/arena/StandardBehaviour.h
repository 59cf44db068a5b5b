#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

/// A switch in the scene for lines that only matter while debugging.
class StandardBehaviour : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(isLog)}; }

  static void Log(std::string_view message, Ref<Node> context = nullptr);

private:
  void onCreate() override { logs = isLog; }

  static inline bool logs = false;
  bool isLog = true;
};

} // namespace brixo::ZAV
