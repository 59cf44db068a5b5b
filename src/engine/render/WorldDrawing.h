#pragma once

#include <cstdint>

namespace brixo {

class Node;
class Painter;

/// Draws the shown drawables of the scene on the given layers (one bit each). The painter is in world space.
void drawWorld(Painter& painter, std::uint32_t layers);

/// Draws the shown drawables on and below `root`, sorted as in the world. The painter is in `root`'s own space.
/// This is how a panel shows a figure.
void drawSubtree(Painter& painter, Node& root);

} // namespace brixo
