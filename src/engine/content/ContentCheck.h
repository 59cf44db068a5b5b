#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brixo {

/// Says how the files of one kind are loaded, so that all content can be checked without playing it.
struct ContentCheck {
  /// How their paths begin and end. Where several fit a file, the longest beginning wins.
  std::string prefix, suffix;
  /// Gets the path between the two, and throws when the file is wrong.
  std::function<void(std::string_view path)> load;

  static bool add(ContentCheck check);
  /// Loads a file of content/. Throws when it is wrong or when nothing says how to load it.
  static void run(std::string_view file);
};

} // namespace brixo
