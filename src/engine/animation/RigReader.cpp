/*
 * Builds a rig from its file and the chain of files that it extends. readFile reads the base
 * first, into the same rig, and then lays its own values over it, so entries with a known name
 * change what is there and new ones are appended. Bones and parts never change their index, as
 * parts, garments and channels refer to them by it. Within a file, nodes come first, then bones,
 * parts, skins and clips, since each may refer to those before it.
 */
#include "engine/animation/RigReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/ClipReader.h"
#include "engine/content/ContentReader.h"

namespace brixo {
namespace {

// Ends the recursion for rigs that extend each other in a circle. The first file has depth 0 and
// one at depth 16 may not extend another, so a chain has at most 17 files.
constexpr int longestLineage = 16;

/// The index of the bone or part that a text names.
size_t readIndex(const ContentReader& name, const Rig& rig, size_t (Rig::*lookUp)(std::string_view) const) {
  const auto text = name.as<std::string>();
  return name.blame([&] { return (rig.*lookUp)(text); });
}

size_t boneNamed(Rig& rig, std::string_view name) {
  if (!rig.findBone(name)) rig.bones.push_back({std::string(name)});
  return rig.bone(name);
}

size_t partNamed(Rig& rig, std::string_view name) {
  if (const auto known = rig.findPart(name)) return *known;
  // The size before the part is added is its index. A new part is thus drawn in front of all
  // earlier ones, and partsAtRest grows along with parts.
  rig.backToFront.push_back(rig.parts.size());
  rig.parts.push_back({std::string(name)});
  rig.partsAtRest.emplace_back();
  return rig.parts.size() - 1;
}

void readBone(Rig& rig, std::string_view name, const ContentReader& reader) {
  reader.allowOnly({"parent", "at", "turn", "scale"});
  const size_t index = boneNamed(rig, name);
  // The reference stays valid because nothing below adds a bone; a parent is only looked up.
  Rig::Bone& bone = rig.bones[index];
  if (const auto parent = reader.find("parent")) {
    bone.parent = readIndex(*parent, rig, &Rig::bone);
    // Rig::place needs parents first. An unknown parent already fails in the lookup; this catches
    // the bone itself and a later bone, as when an extension hangs an inherited "body" on its
    // "head".
    if (*bone.parent >= index) parent->fail("must come before its child");
  }
  // What the entry leaves out keeps its value, so an extension can change the turn of an inherited
  // bone alone.
  bone.at = reader.valueOr("at", bone.at);
  bone.turn = reader.valueOr("turn", bone.turn);
  bone.scale = reader.valueOr("scale", bone.scale);
}

Rig::Garment readGarment(size_t part, const ContentReader& reader) {
  // A plain text is short for an entry with only a picture.
  if (reader.isText()) return {part, reader.as<Picture>()};
  return {part, reader.valueOr<std::optional<Picture>>("picture", {}),
          reader.valueOr<std::optional<Color>>("color", {}), reader.valueOr<std::optional<float>>("tint", {})};
}

void moveBehind(Rig& rig, size_t part, size_t other) {
  // Taken out first, so that the part is listed once. With the order 0, 1, 2, moving 2 behind 0
  // gives 2, 0, 1.
  std::erase(rig.backToFront, part);
  rig.backToFront.insert(std::ranges::find(rig.backToFront, other), part);
}

void readPart(Rig& rig, std::string_view name, const ContentReader& reader) {
  reader.allowOnly({"bone", "picture", "color", "tint", "alpha", "behind"});
  const bool isNew = !rig.findPart(name);
  const size_t index = partNamed(rig, name);
  // A known part keeps its bone unless the entry names another.
  if (isNew || reader.find("bone")) rig.parts[index].bone = readIndex(reader["bone"], rig, &Rig::bone);
  readGarment(index, reader).putOn(rig.parts[index].look);
  rig.partsAtRest[index].alpha = reader.valueOr("alpha", rig.partsAtRest[index].alpha);
  if (const auto behind = reader.find("behind")) moveBehind(rig, index, readIndex(*behind, rig, &Rig::part));
}

void readSkin(Rig& rig, std::string_view name, const ContentReader& reader) {
  Rig::Skin skin;
  for (const std::string& included : reader.valueOr("with", std::vector<std::string>())) {
    // Included garments go in front, so the skin's own ones are put on later and win.
    std::ranges::copy(reader.blame([&] { return rig.skin(included); }), std::back_inserter(skin));
  }
  for (const auto& member : reader.members()) {
    if (member.first == "with") continue;
    const ContentReader& garment = member.second;
    if (!garment.isText()) garment.allowOnly({"picture", "color", "tint"});
    skin.push_back(readGarment(garment.blame([&] { return rig.part(member.first); }), garment));
  }
  // Stored last and as a whole: an extension's skin replaces the inherited one of that name, yet
  // can still take it in through "with".
  rig.skins.insert_or_assign(std::string(name), std::move(skin));
}

void addClip(Rig& rig, std::string_view name, const ContentReader& reader) {
  // The clip is read before the old one is replaced, so a clip can be "like" the inherited one of
  // its own name.
  rig.clips.insert_or_assign(std::string(name), readClip(reader, name, rig));
}

void addNode(Rig& rig, std::string_view path) {
  // A node gets a bone and a part of the same name, so "door.turn" and "door.alpha" both find
  // their target.
  const size_t bone = boneNamed(rig, path);
  rig.parts[partNamed(rig, path)].bone = bone;
}

void readSections(Rig& rig, const ContentReader& file) {
  using ReadEntry = void (*)(Rig&, std::string_view, const ContentReader&);
  // The order is fixed here, whatever the order in the file.
  constexpr std::pair<std::string_view, ReadEntry> sections[] = {
      {"bones", readBone}, {"parts", readPart}, {"skins", readSkin}, {"clips", addClip}};
  for (const auto& [section, readEntry] : sections) {
    const auto entries = file.find(section);
    if (!entries) continue;
    for (const auto& [name, entry] : entries->members()) readEntry(rig, name, entry);
  }
}

void readFile(Rig& rig, std::string_view path, int depth) {
  const ContentReader file = ContentReader::open(fmt::format("rigs/{}.json", path));
  file.allowOnly({"extends", "pixelsPerUnit", "darkestTint", "bounds", "nodes", "bones", "parts", "skins", "clips"});
  if (const auto base = file.find("extends")) {
    if (depth == longestLineage) base->fail("the rig extends itself");
    base->blame([&] { readFile(rig, base->as<std::string>(), depth + 1); });
  }
  rig.pixelsPerUnit = file.valueOr("pixelsPerUnit", rig.pixelsPerUnit);
  // The default and an inherited value are above 0 already, so a failure always concerns this
  // file's own entry.
  if (rig.pixelsPerUnit <= 0) file["pixelsPerUnit"].fail("must be above 0");
  rig.darkestTint = file.valueOr("darkestTint", rig.darkestTint);
  rig.bounds = file.valueOr("bounds", rig.bounds);
  for (const std::string& node : file.valueOr("nodes", std::vector<std::string>())) addNode(rig, node);
  readSections(rig, file);
}

} // namespace

Rig readRig(std::string_view path) {
  // The name is set before reading, as the errors for unknown names quote it. It stays that of the
  // outermost file, even while a base is read.
  Rig rig{.name = std::string(path)};
  readFile(rig, path, 0);
  return rig;
}

} // namespace brixo
