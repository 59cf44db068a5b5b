#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brixo {

/// One language of the chooser. Of the buttons under one parent, the one tapped last is marked.
class LanguageButton : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(code), FIELD(mark)}; }

private:
  void onCreate() override;
  void choose();
  void setChosen(bool isChosen);

  std::string code;
  Ref<Node> mark;
};

} // namespace brixo
