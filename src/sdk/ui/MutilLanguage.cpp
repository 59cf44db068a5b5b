/*
 * Stores the language choice and puts default texts into the letter case asked for. After saving
 * the code, setLang has each label in listTxt set its text again; the labels enter and leave that
 * list by themselves in TextMutil. The lookup ignores the key and the format, and works on the
 * default text alone.
 */
#include "sdk/ui/MutilLanguage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ui/TextMutil.h"

namespace brixo {
namespace {

std::string withCapital(const std::string& words) {
  return text::upperLetters(text::cut(words, 0, 1)) + text::cut(words, 1);
}

} // namespace

MutilLanguage& MutilLanguage::Instance() {
  static MutilLanguage shared;
  return shared;
}

void MutilLanguage::initRes() { logLine("corvelkit: mutil lang initRes 0"); }

void MutilLanguage::reInitRes() { logLine("corvelkit: mutil lang reInitRes 0"); }

void MutilLanguage::setLang(const std::string& lang) {
  prefs().setText("mem_set_lang", lang);
  initRes();
  for (const Ref<TextMutil>& label : listTxt) label->setText();
}

std::string MutilLanguage::getStringWithKey(std::string_view, StateCapText stateCap, FormatText, std::string_view,
                                            const std::string& defaulttxt) {
  // FirstCap keeps the rest of the text, FirstCapOnly lowers it: "new GAME" gives "New GAME" and
  // "New game".
  switch (stateCap) {
    case StateCapText::FirstCap: return withCapital(defaulttxt);
    case StateCapText::FirstCapOnly: return withCapital(text::lowerLetters(defaulttxt));
    case StateCapText::AllCap: return text::upperLetters(defaulttxt);
    case StateCapText::AllLow: return text::lowerLetters(defaulttxt);
    default: return defaulttxt;
  }
}

void MutilLanguage::setText(Ref<Label> label, const std::string& defaulttxt) {
  if (label && defaulttxt != "0d0o") label->text = defaulttxt;
}

} // namespace brixo
