#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"

namespace brixo {

class TextMutil;

enum class StateCapText { None, FirstCap, FirstCapOnly, AllCap, AllLow };
enum class FormatText { None, F_String, F_Int, F_Float };

/// A language's text table as a record.
struct ItemStringCountry {
  static constexpr auto fields() { return Fields{FIELD(key), FIELD(value)}; }
  std::string key, value;
};
struct ListStringCountry {
  static constexpr auto fields() { return Fields{FIELD(list)}; }
  std::vector<ItemStringCountry> list;
};

/// The current language and the labels that follow it. The game ships no text table, so every lookup answers its
/// default.
class MutilLanguage {
public:
  static constexpr std::string_view langDefault = "default";
  static constexpr bool isConvertCountryCode2Lang = false;

  static MutilLanguage& Instance();

  void initRes();
  void reInitRes();
  /// Stores the choice and refreshes the labels.
  void setLang(const std::string& lang);

  static std::string getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                      std::string_view objectFormat, const std::string& defaulttxt);
  static std::string getStringWithKeyNormal(std::string_view /*key*/, const std::string& defaulttxt) {
    return defaulttxt;
  }
  /// The text "0d0o" leaves the label as it is.
  static void setText(Ref<Label> label, const std::string& defaulttxt);
  static void setTextWithKey(Ref<Label> label, std::string_view key, const std::string& defaulttxt) {
    setText(label, getStringWithKeyNormal(key, defaulttxt));
  }

  std::map<std::string, std::string> dicStringCurr;
  /// The languages that need the replacement font.
  std::vector<std::string> listCountryChangeFont{"vi", "th", "ja", "ko"};
  std::string languageCode4mutil;
  std::vector<Ref<TextMutil>> listTxt;
  bool isChangeFont = false;
};

} // namespace brixo
