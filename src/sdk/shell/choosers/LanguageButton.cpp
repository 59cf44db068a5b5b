/*
 * Sets the game's language on a tap and repaints the buttons under the same parent.
 */
#include "sdk/shell/choosers/LanguageButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slab.h"
#include "sdk/ui/MutilLanguage.h"

namespace brixo {

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::onCreate() {
  node().get<Button>().onClick([this] { choose(); });
}

void LanguageButton::choose() {
  MutilLanguage::Instance().setLang(code);
  // The search includes this button, so one pass marks it and clears the others; no button needs
  // to know which was chosen before.
  for (const Ref<LanguageButton>& button : node().parent()->allBelow<LanguageButton>()) {
    button->setChosen(button.get() == this);
  }
}

void LanguageButton::setChosen(bool isChosen) {
  mark->setShown(isChosen);
  node().get<Slab>().color = isChosen ? palette::main : palette::player;
}

} // namespace brixo
