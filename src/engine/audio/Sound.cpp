/*
 * Loads each sound file once and hands out handles that share its score. Handles from the same
 * path therefore compare equal and lead to the same samples in the audio device.
 */
#include "engine/audio/Sound.h"

#include <fmt/format.h>

#include <map>

#include "engine/audio/ScoreReader.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_CONTENT("sounds/", ".json", &Sound::load);

Sound Sound::load(std::string_view path) {
  static std::map<std::string, Sound, std::less<>> loaded;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  Score score = readScore(ContentReader::open(fmt::format("sounds/{}.json", path)));
  // Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path is
  // the name.
  score.name = path.substr(path.rfind('/') + 1);
  Sound sound;
  sound.score_ = std::make_shared<const Score>(std::move(score));
  return loaded.emplace(path, sound).first->second;
}

Sound Sound::fromContent(const ContentReader& reader) {
  const auto path = reader.as<std::string>();
  return path.empty() ? Sound() : reader.blame([&] { return load(path); });
}

const std::string& Sound::name() const {
  static const std::string none;
  return score_ ? score_->name : none;
}

float Sound::length() const { return score_ ? static_cast<float>(score_->length) : 0; }

} // namespace brixo
