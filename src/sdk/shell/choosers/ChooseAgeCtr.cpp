/*
 * Steps an age up and down within its limits.
 */
#include "sdk/shell/choosers/ChooseAgeCtr.h"

#include <algorithm>

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(ChooseAgeCtr);

void ChooseAgeCtr::onStart() {
  LeftBtn->onClick([this] { PreClick(); });
  RightBtn->onClick([this] { NextClick(); });
  // The value already stands at 18, so a first tap on the right gives 19, limits permitting.
  Agetxt->text = "---";
}

void ChooseAgeCtr::setAge(int age) {
  currValue = age < minValue ? minValue : std::min(age, maxValue);
  Agetxt->text = std::to_string(currValue);
}

} // namespace brixo
