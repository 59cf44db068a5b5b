/*
 * Fills the node's Label through MutilLanguage at creation, at start or on a call, as its flags
 * say. From its start until its destruction the component stands in the shared listTxt, which is
 * how a language change reaches it.
 */
#include "sdk/ui/TextMutil.h"

#include <cmath>

#include "engine/content/Register.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/ReplacementFont.h"

namespace brixo {

REGISTER_COMPONENT(TextMutil);

void TextMutil::onCreate() {
  if (setOnAwake) setText();
}

void TextMutil::onStart() {
  changeFontIfAsked();
  if (setOnStart) setText();
  MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::onDestroy() { std::erase(MutilLanguage::Instance().listTxt, Ref<TextMutil>(this)); }

bool TextMutil::setText() {
  // Without a key the lambda does not run, so the label keeps its text.
  return !key.empty() && logFailureOf([this] {
    changeFontIfAsked();
    if (typeText != TypeText::Text_UI) return;
    node().get<Label>().text = MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat, "");
  });
}

bool TextMutil::setText(std::string newKey) {
  key = std::move(newKey);
  return setText();
}

void TextMutil::changeFont() {
  // Clearing the flag here keeps a later call from scaling an already scaled size again.
  if (!std::exchange(isChangeFont, false) || typeText != TypeText::Text_UI) return;
  // Without a replacement font the label keeps its lettering as it is.
  if (ReplacementFont::fontReplace.empty()) return;
  // The size loses its fraction: 30 times a factor of 1.25 gives 37.
  if (const Ref<Label> label = node().find<Label>()) label->size = std::trunc(label->size * ReplacementFont::fontSize);
}

void TextMutil::changeFontIfAsked() {
  if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
  setOnStart = isSetStart;
  setOnAwake = isSetAwake;
  changeFontIfAsked();
}

} // namespace brixo
