#pragma once

#include <cstdint>

namespace brixo {

class DrawGroup;
class Node;
class Painter;

constexpr std::uint32_t layerBit(int layer) { return 1u << (layer & 31); }

/// Draws the shown drawables of the scene on the given layers (one bit each). The painter is in world space.
void drawWorld(Painter& painter, std::uint32_t layers);

/// Draws the shown drawables on and below `root`, sorted as in the world. The painter is in `root`'s own space.
/// This is how a panel shows a figure.
void drawSubtree(Painter& painter, Node& root);

/// Draws what `group` holds together. The painter is in the space of its node.
void drawParts(Painter& painter, DrawGroup& group);

} // namespace brixo
