/*
 * Keeps loaded rigs, finds their entries by name, and works out what the parts show and where the
 * bones are. Names serve for lookup only: the find methods answer with nothing for an unknown
 * name, and the others build on them or on the maps and throw. dress and place answer by index, in
 * the order of parts and bones, and leave the rig unchanged, so many figures can use one rig at
 * the same time.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/RigReader.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_CONTENT("rigs/", ".json", &Rig::load);

namespace {

std::optional<size_t> indexOf(const auto& named, std::string_view name) {
  auto found = std::ranges::find_if(named, [&](const auto& entry) { return entry.name == name; });
  return found == named.end() ? std::nullopt : std::optional<size_t>(found - named.begin());
}

[[noreturn]] void lacks(const Rig& rig, std::string_view kind, std::string_view name) {
  throw ContentError(fmt::format("the rig {} has no {} \"{}\"", rig.name, kind, name));
}

} // namespace

const Rig& Rig::load(std::string_view path) {
  // A map keeps its entries at their addresses as it grows, so the pointers that each SharedRig
  // holds stay valid.
  static std::map<std::string, Rig, std::less<>> loaded;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  // If reading throws, nothing is stored, and the next call reads the file again.
  return loaded.emplace(path, readRig(path)).first->second;
}

void Rig::Garment::putOn(Look& look) const {
  // A garment changes only what it sets. A skin with a picture and a later one with a color
  // therefore both show on the same part.
  look = {picture.value_or(look.picture), color.value_or(look.color), tint.value_or(look.tint)};
}

std::optional<size_t> Rig::findBone(std::string_view boneName) const { return indexOf(bones, boneName); }

std::optional<size_t> Rig::findPart(std::string_view partName) const { return indexOf(parts, partName); }

const Clip* Rig::findClip(std::string_view clipName) const {
  auto found = clips.find(clipName);
  return found == clips.end() ? nullptr : &found->second;
}

size_t Rig::bone(std::string_view boneName) const {
  if (const auto index = findBone(boneName)) return *index;
  lacks(*this, "bone", boneName);
}

size_t Rig::part(std::string_view partName) const {
  if (const auto index = findPart(partName)) return *index;
  lacks(*this, "part", partName);
}

const Clip& Rig::clip(std::string_view clipName) const {
  if (const Clip* found = findClip(clipName)) return *found;
  lacks(*this, "clip", clipName);
}

const Rig::Skin& Rig::skin(std::string_view skinName) const {
  if (const auto found = skins.find(skinName); found != skins.end()) return found->second;
  lacks(*this, "skin", skinName);
}

std::vector<Rig::Look> Rig::dress(std::span<const std::string> skinNames) const {
  std::vector<Look> looks;
  looks.reserve(parts.size());
  // Starting from each part's own look also brings the looks into the order of the parts, which
  // the garments' indices need.
  for (const Part& part : parts) looks.push_back(part.look);
  for (const std::string& skinName : skinNames) {
    for (const Garment& garment : skin(skinName)) garment.putOn(looks[garment.part]);
  }
  return looks;
}

void Rig::place(const Pose& pose, std::vector<Affine>& placements) const {
  // Goes only into bones without a parent; the others inherit it through theirs. At 100 pixels per
  // unit, a root at x 50 and its child at x 20, neither turned nor scaled, put the child at 0.7.
  const Affine toUnits = Affine::scaled(1 / pixelsPerUnit);
  placements.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    const BonePose& moved = pose.bones[i];
    // Offsets and turns add to the bone's rest while scales multiply it, so an untouched BonePose
    // leaves the bone at rest.
    const Affine local = Affine::placed({bone.at.x + moved.x, bone.at.y + moved.y}, bone.turn + moved.turn,
                                        {bone.scale.x * moved.scaleX, bone.scale.y * moved.scaleY});
    // Reads the parent's placement from this same pass, which works only because parents come
    // earlier in the list.
    placements[i] = (bone.parent ? placements[*bone.parent] : toUnits) * local;
  }
}

SharedRig SharedRig::fromContent(const ContentReader& reader) {
  const auto path = reader.as<std::string>();
  return reader.blame([&] { return SharedRig(Rig::load(path)); });
}

const Rig* SharedRig::operator->() const {
  if (!rig_) throw ContentError("no rig is set");
  return rig_;
}

} // namespace brixo
