#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo {

/// The dial of the age chooser. The age is neither stored nor sent.
class ChooseAgeCtr : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(Agetxt), FIELD(ConfirmBtn), FIELD(LeftBtn), FIELD(RightBtn), FIELD(minValue), FIELD(maxValue)};
  }

  void PreClick() { setAge(currValue - 1); }
  void NextClick() { setAge(currValue + 1); }

private:
  void onStart() override;
  void setAge(int age);

  Ref<Label> Agetxt;
  Ref<Button> ConfirmBtn, LeftBtn, RightBtn;
  int minValue = 0, maxValue = 0, currValue = 18;
};

} // namespace brixo
