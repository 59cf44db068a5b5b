#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Pose.h"

namespace brixo {

/// A named moment of a clip, such as the instant at which a blow lands.
struct ClipEvent {
  float share = 0; ///< Of the clip's length.
  std::string name;
};

/// One movement: curves for the bones and parts that it moves, and its events.
struct Clip {
  struct BoneChannel {
    size_t bone;
    float BonePose::*property;
    Curve curve;
  };

  struct AlphaChannel {
    size_t part;
    Curve curve;
  };

  struct PictureChannel {
    struct Key {
      float share;
      Picture picture; ///< Empty for the part's own.
    };

    size_t part;
    std::vector<Key> keys;
  };

  std::string name;
  float length = 0;   ///< In seconds.
  bool whole = false; ///< What it does not move is at rest, whatever the lower tracks play.
  std::vector<ClipEvent> events;
  std::vector<BoneChannel> boneChannels;
  std::vector<AlphaChannel> alphaChannels;
  std::vector<PictureChannel> pictureChannels;

  /// Writes what the clip moves into the pose. Past its end it holds its last instant.
  void apply(float seconds, Pose& pose) const;
};

} // namespace brixo
