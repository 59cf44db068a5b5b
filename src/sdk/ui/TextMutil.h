#pragma once

#include <string>

#include "sdk/ui/MutilLanguage.h"

namespace brixo {

enum class TypeText { Text_UI, Text_Rich_UI, Text_Rich, Text_UI_Label };

/// Binds its node's Label to a text key. While no table ships, a label with a key goes blank.
class TextMutil : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(key),        FIELD(typeText),    FIELD(stateCap),    FIELD(setOnStart),
                  FIELD(setOnAwake), FIELD(stateFormat), FIELD(objectFormat)};
  }

  /// False without a key, and when it fails.
  bool setText();
  bool setText(std::string newKey);
  /// Takes the replacement font's size, once, when the SDK names one. Its letters need no switch: the typeface falls
  /// back by itself.
  void changeFont();
  void Initialized(bool isSetStart, bool isSetAwake);

  bool isView() const { return isRunning(); }

private:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void changeFontIfAsked();

  std::string key;
  TypeText typeText = TypeText::Text_UI;
  StateCapText stateCap = StateCapText::None;
  bool setOnStart = true, setOnAwake = false;
  FormatText stateFormat = FormatText::None;
  std::string objectFormat;
  /// The replacement font is still to be applied.
  bool isChangeFont = true;
};

} // namespace brixo
