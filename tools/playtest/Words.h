#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo::playtest {

/// The words of one line of a script, taken one by one. Whatever does not fit throws ScriptError.
class Words {
public:
  /// Splits as a shell does: blanks, both kinds of quotes, backslashes, and '#' for a comment.
  explicit Words(std::string_view line);

  bool empty() const { return next_ == words_.size(); }
  /// `what` names the word in the error when it is missing.
  std::string take(std::string_view what);
  bool takeIf(std::string_view word);
  int takeInt(std::string_view what);
  float takeSeconds();
  void requireEnd() const;

private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

} // namespace brixo::playtest
