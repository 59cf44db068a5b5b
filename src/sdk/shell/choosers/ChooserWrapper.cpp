/*
 * Closes a chooser by button or, for the age, by timer, then lets `Choosers` go on.
 */
#include "sdk/shell/choosers/ChooserWrapper.h"

#include "engine/content/Register.h"
#include "sdk/shell/choosers/Choosers.h"

namespace brixo {

REGISTER_COMPONENT(WrapperChoiseLang);
REGISTER_COMPONENT(WrapperChoiseAge);

void ChooserWrapper::onStart() {
  if (btClose) btClose->onClick([this] { onClose(); });
}

void ChooserWrapper::onClose() {
  // The button and the timer can both arrive here, and only the first call may move the step on.
  if (std::exchange(isCallAction, true)) return;
  node().destroy();
  goOn();
}

void WrapperChoiseLang::goOn() { Choosers::onLanguageChosen(); }

void WrapperChoiseAge::onStart() {
  ChooserWrapper::onStart();
  if (TimeAutoClose > 5) after(static_cast<float>(TimeAutoClose), [this] { onClose(); });
}

void WrapperChoiseAge::goOn() { Choosers::onAgeChosen(); }

} // namespace brixo
