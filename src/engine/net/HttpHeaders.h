#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "base/Text.h"

namespace brixo {

/// Header lines in the order they were set. Names are case-blind and kept in lower case.
class HttpHeaders {
public:
  void set(std::string_view name, std::string value) { lines_.set(text::lower(name), std::move(value)); }
  std::optional<std::string> find(std::string_view name) const {
    const std::string* value = lines_.find(text::lower(name));
    return value ? std::optional(*value) : std::nullopt;
  }

  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

private:
  OrderedMap<std::string, std::string> lines_;
};

} // namespace brixo
