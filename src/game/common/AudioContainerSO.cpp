/*
 * Builds a list of sounds from content paths and finds them by name. The search runs from the
 * front, so the first of two equal names wins.
 */
#include "game/common/AudioContainerSO.h"

#include "base/Log.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"

namespace brixo {

AudioContainerSO AudioContainerSO::fromContent(const ContentReader& reader) {
  AudioContainerSO table;
  for (const ContentReader& entry : reader.elements()) {
    const auto path = entry.as<std::string>();
    if (!path.ends_with('/')) {
      table.clips.push_back(entry.as<Sound>());
      continue;
    }
    // For "hits/" this lists "sounds/hits/" and loads a file a.ogg there as "hits/a", without the
    // extension or the leading folder.
    for (const std::filesystem::path file : contentFiles().list("sounds/" + path)) {
      table.clips.push_back(Sound::load(path + file.stem().string()));
    }
  }
  return table;
}

Sound AudioContainerSO::GetClip(std::string_view clipName) const {
  const auto clip = std::ranges::find(clips, clipName, &Sound::name);
  if (clip != clips.end()) return *clip;
  logError("Clip not found");
  return {};
}

} // namespace brixo
