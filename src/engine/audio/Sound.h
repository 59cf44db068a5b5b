#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brixo {

class ContentReader;
struct Score;

/// A cheap shared handle to a sound or a piece of music of content/sounds. It may be empty, and then plays nothing.
class Sound {
public:
  Sound() = default;

  /// content/sounds/<path>.json, read once. Throws if it is missing or malformed.
  static Sound load(std::string_view path);
  /// A path as for `load`; "" is the empty sound.
  static Sound fromContent(const ContentReader& reader);

  explicit operator bool() const { return score_ != nullptr; }
  bool operator==(const Sound&) const = default;

  /// The name of its file, without the folders; "" for the empty sound.
  const std::string& name() const;
  /// In seconds.
  float length() const;
  const std::shared_ptr<const Score>& score() const { return score_; }

private:
  std::shared_ptr<const Score> score_;
};

} // namespace brixo
