#pragma once

#include <string>
#include <string_view>

namespace brixo {

/// Names a text of content/settings.json, for constant tables: they exist before the settings are read.
struct TextSetting {
  std::string_view path;

  std::string read() const;
};

} // namespace brixo
