#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brixo {

/// Names the pieces of the language chooser. Its LanguageButtons do the work.
class ChooseLanguageCtr : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(DoneBtn), FIELD(sprites)}; }

  Ref<Button> DoneBtn;
  /// The flags.
  std::vector<Ref<Image>> sprites;
};

} // namespace brixo
