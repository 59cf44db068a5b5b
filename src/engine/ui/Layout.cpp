/*
 * Gives each line of children a length along the flow, stacks the lines with spacing between them,
 * and hands each child its cell. A line is one child in a row or column, and up to a full set of
 * columns in a grid. measure sums the lines to size the box and arrange works them out again to
 * place the children, so the children's own sizes must be settled first.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"

namespace brixo {

REGISTER_COMPONENT(Layout);

void Layout::refresh() {
  measure();
  arrange();
}

void Layout::measure() {
  const Ref<Box> box = frame ? frame : node().find<Box>();
  if (!fit || !box) return;
  const float length = totalLength(lineLengths(boxes()));
  // The padding and whatever a frame adds around the room do not grow with the children, so they
  // are added to the length.
  const Vec2 around = box->area().size() - padding.inside(area()).size();
  box->fit(flow == Flow::Row ? Vec2{length + around.x, box->size.y} : Vec2{box->size.x, length + around.y});
}

void Layout::arrange() {
  const std::vector<Box*> children = boxes();
  std::vector<float> lines = lineLengths(children);
  const Rect room = padding.inside(area());
  const float roomLength = flow == Flow::Row ? room.width : room.height;
  // With a room of 400, spacing 20 and three lines, each gets 420 / 3 - 20 = 120, and 3 * 120 + 2
  // * 20 fills the 400.
  if (spread) std::ranges::fill(lines, (roomLength + spacing) / static_cast<float>(lines.size()) - spacing);

  float start = (roomLength - totalLength(lines)) * (align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1);
  for (size_t index = 0; index < children.size(); ++index) {
    const size_t column = index % boxesPerLine();
    const float length = lines[index / boxesPerLine()];
    children[index]->setCell(cell(room, start, length, column));
    children[index]->followAnchor();
    // In a grid, start moves on only after the last column, so the cells of a row share it.
    if (column + 1 == boxesPerLine()) start += length + spacing;
  }
}

std::vector<Box*> Layout::boxes() const {
  std::vector<Box*> found;
  for (Node* child : node().children())
    if (const auto box = child->find<Box>(); box && child->isShown()) found.push_back(&*box);
  return found;
}

// At least 1, since it is used as a divisor.
size_t Layout::boxesPerLine() const { return flow == Flow::Grid ? std::max(columns, 1) : 1; }

std::vector<float> Layout::lineLengths(const std::vector<Box*>& boxes) const {
  std::vector<float> lines;
  for (size_t index = 0; index < boxes.size(); ++index) {
    if (index % boxesPerLine() == 0) lines.push_back(0);
    lines.back() = std::max(lines.back(), flow == Flow::Row ? boxes[index]->size.x : boxes[index]->size.y);
  }
  return lines;
}

float Layout::totalLength(const std::vector<float>& lines) const {
  return lines.empty() ? 0
                       : std::accumulate(lines.begin(), lines.end(), spacing * static_cast<float>(lines.size() - 1));
}

Rect Layout::cell(const Rect& room, float start, float length, size_t column) const {
  if (flow == Flow::Row) return {room.x + start, room.y, length, room.height};
  const float pitch = (room.width + spacing) / static_cast<float>(boxesPerLine());
  // start counts down from the top while y grows upward, hence the subtraction.
  return {room.x + pitch * static_cast<float>(column), room.y + room.height - start - length, pitch - spacing, length};
}

} // namespace brixo
