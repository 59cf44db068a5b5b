#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/animation/Clip.h"
#include "engine/render/Affine.h"

namespace brixo {

/// A cut-out puppet of content/rigs: its bones, the pictures that hang on them, its wardrobe and its clips.
/// All figures of a kind share one rig. Its lengths are pixels of its pictures, with y up.
struct Rig {
  struct Bone {
    std::string name;
    std::optional<size_t> parent; ///< Always comes before its children.
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};
  };

  /// What a part shows.
  struct Look {
    Picture picture;
    Color color{1, 1, 1, 1};
    float tint = 0; ///< How much of the figure's tint it takes: 1 all, 0.6 a paler shade, 0 none.
  };

  struct Part {
    std::string name;
    size_t bone = 0;
    Look look;
  };

  /// What a skin changes about one part.
  struct Garment {
    size_t part = 0;
    std::optional<Picture> picture;
    std::optional<Color> color;
    std::optional<float> tint;

    void putOn(Look& look) const;
  };

  using Skin = std::vector<Garment>;

  std::string name;
  float pixelsPerUnit = 100;
  float darkestTint = 0;      ///< A darker tint is brightened to this, as it would drown the outlines.
  std::optional<Rect> bounds; ///< Holds every pose in every skin.
  std::vector<Bone> bones;
  std::vector<Part> parts; ///< In the order of the files, so that an extension keeps the indices of its base.
  std::vector<size_t> backToFront;
  std::vector<PartPose> partsAtRest;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;

  /// content/rigs/<path>.json, read once. Throws if it is missing or malformed.
  static const Rig& load(std::string_view path);

  std::optional<size_t> findBone(std::string_view boneName) const;
  std::optional<size_t> findPart(std::string_view partName) const;
  const Clip* findClip(std::string_view clipName) const;

  // These throw for a name that the rig lacks.
  size_t bone(std::string_view boneName) const;
  size_t part(std::string_view partName) const;
  const Clip& clip(std::string_view clipName) const;
  const Skin& skin(std::string_view skinName) const;

  /// What each part shows with these skins on, later over earlier.
  std::vector<Look> dress(std::span<const std::string> skinNames) const;
  /// Where each bone is in the pose, in world units from the figure's node.
  void place(const Pose& pose, std::vector<Affine>& placements) const;
};

/// A rig as the field of a component: its path in content.
class SharedRig {
public:
  SharedRig() = default;
  SharedRig(const Rig& rig) : rig_(&rig) {}
  static SharedRig fromContent(const ContentReader& reader);

  explicit operator bool() const { return rig_ != nullptr; }
  /// Throws when there is none.
  const Rig* operator->() const;

private:
  const Rig* rig_ = nullptr;
};

} // namespace brixo
