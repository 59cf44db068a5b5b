/*
 * Turns a time in seconds into a share of the clip's length and overwrites pose values channel by
 * channel, so the last channel for a property wins.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace brixo {

void Clip::apply(float seconds, Pose& pose) const {
  const float share = std::min(seconds / length, 1.0f);
  if (whole) pose.rest();
  for (const BoneChannel& channel : boneChannels) pose.bones[channel.bone].*channel.property = channel.curve.at(share);
  for (const AlphaChannel& channel : alphaChannels) pose.parts[channel.part].alpha = channel.curve.at(share);
  for (const PictureChannel& channel : pictureChannels) {
    // The last key reached stays; before the first one the pose keeps its picture.
    for (const PictureChannel::Key& key : channel.keys) {
      if (key.share <= share) pose.parts[channel.part].picture = key.picture ? &key.picture : nullptr;
    }
  }
}

} // namespace brixo
