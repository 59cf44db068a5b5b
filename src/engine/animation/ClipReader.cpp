/*
 * Turns one entry of a rig's clips into a Clip whose channels hold bone and part indices instead
 * of names. readClip starts from a copy of the clip under "like", if there is one, lays the
 * entry's own values over it and hands each key to addChannel. That splits the key's name into a
 * target and a property and appends to the fitting list of channels. The bones, parts and earlier
 * clips must be in the rig by then, as their names are looked up at once.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>

#include "engine/content/ContentReader.h"

namespace brixo {
namespace {

/// A name with two rows sets both.
constexpr std::pair<std::string_view, float BonePose::*> boneProperties[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},           {"turn", &BonePose::turn},
    {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY}, {"scale", &BonePose::scaleX},
    {"scale", &BonePose::scaleY}};

/// A list of [share, value], in order of time.
template <class Moment, class Value>
std::vector<Moment> readMoments(const ContentReader& reader) {
  std::vector<Moment> moments;
  for (const ContentReader& item : reader.elements()) {
    const auto pair = item.elements();
    if (pair.size() != 2) item.fail("must be a share and a name");
    moments.push_back({readShare(pair[0]), pair[1].as<Value>()});
  }
  // Equal shares pass. Clip::apply lets the later picture key win by walking the keys in order, so
  // it relies on this check.
  if (!std::ranges::is_sorted(moments, {}, &Moment::share)) reader.fail("must be in order of time");
  return moments;
}

Clip::PictureChannel readPictures(const ContentReader& keys, size_t part) {
  // A plain text is one key at share 0, so the picture is shown for the whole clip.
  if (keys.isText()) return {part, {{0, keys.as<Picture>()}}};
  return {part, readMoments<Clip::PictureChannel::Key, Picture>(keys)};
}

void addBoneChannels(Clip& clip, const ContentReader& keys, size_t bone, std::string_view propertyName) {
  // The count tells whether any row matched, as "scale" adds two channels and an unknown name adds
  // none.
  const size_t before = clip.boneChannels.size();
  for (const auto& [name, property] : boneProperties) {
    if (name == propertyName) clip.boneChannels.push_back({bone, property, keys.as<Curve>()});
  }
  if (clip.boneChannels.size() == before) keys.fail("a key moves x, y, turn, scale, scaleX, scaleY, alpha or picture");
}

/// Channels are applied in order, so one that is added hides an inherited one of the same name.
void addChannel(Clip& clip, std::string_view name, const ContentReader& keys, const Rig& rig) {
  // The last dot splits the name, so a target may have dots of its own: "arm.left.turn" turns
  // "arm.left".
  const size_t dot = name.rfind('.');
  if (dot == name.npos) keys.fail("must be named like \"head.turn\"");
  const std::string_view target = name.substr(0, dot), property = name.substr(dot + 1);
  // Runs only for alpha and picture, so a key that moves a bone need not name a part.
  const auto part = [&] { return keys.blame([&] { return rig.part(target); }); };
  if (property == "alpha") {
    clip.alphaChannels.push_back({part(), keys.as<Curve>()});
  } else if (property == "picture") {
    clip.pictureChannels.push_back(readPictures(keys, part()));
  } else {
    addBoneChannels(clip, keys, keys.blame([&] { return rig.bone(target); }), property);
  }
}

} // namespace

Clip readClip(const ContentReader& reader, std::string_view name, const Rig& rig) {
  reader.allowOnly({"like", "length", "whole", "events", "keys"});
  Clip clip;
  if (const auto like = reader.find("like")) clip = like->blame([&] { return rig.clip(like->as<std::string>()); });
  clip.name = name;
  clip.length = reader.valueOr("length", clip.length);
  // A clip without "like" starts at length 0 and so must give one. Clip::apply divides by the
  // length.
  if (clip.length <= 0) reader.fail("must have a length above 0");
  clip.whole = reader.valueOr("whole", clip.whole);
  // Events replace the inherited ones as a whole, while keys are added behind the inherited
  // channels.
  if (const auto events = reader.find("events")) clip.events = readMoments<ClipEvent, std::string>(*events);
  if (const auto channels = reader.find("keys")) {
    for (const auto& [channel, keys] : channels->members()) addChannel(clip, channel, keys, rig);
  }
  return clip;
}

} // namespace brixo
