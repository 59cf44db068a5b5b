/*
 * Draws a picture by one of four routes, tried in order: a radial sector, a nine-sliced bar, tiles
 * or a plain part. The straight sweeps get their visible part from filledShare, as shares of the
 * whole, and partOf turns that into a rectangle. For a plain picture the same shares cut both
 * source and target, so a partial fill reveals it without squashing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/Register.h"
#include "engine/render/Painter.h"

namespace brixo {

REGISTER_COMPONENT(Image);

namespace {

Rect partOf(const Rect& area, const Rect& share) {
  return {area.x + area.width * share.x, area.y + area.height * share.y, area.width * share.width,
          area.height * share.height};
}

/// Where a clock's hand meets the edge of the unit square after `turns`.
Vec2 edgePoint(float turns) {
  const Vec2 hand = Vec2::atAngle(90 - turns * 360);
  // Dividing by the longer component pushes the hand out to the edge: an eighth of a turn gives
  // (1, 1), the top right corner.
  return Vec2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void Image::draw(Painter& painter, const Rect& area) {
  if (!picture || !(fill > 0)) return;
  if (fit == Fit::Cover) painter.clip(area);
  if (sweep == Sweep::Radial && fill < 1)
    drawSector(painter, fitted(area));
  else if (picture.border().any())
    drawSlicedBar(painter, area);
  else if (fit == Fit::Tile)
    painter.drawTiled(picture, partOf(area, filledShare()), picture.size() * detail, color);
  else
    painter.drawPart(picture, filledShare(), partOf(fitted(area), filledShare()), color);
}

Rect Image::fitted(const Rect& area) const {
  if (fit != Fit::Contain && fit != Fit::Cover) return area;
  const float across = area.width / picture.size().x;
  const float up = area.height / picture.size().y;
  const Vec2 size = picture.size() * (fit == Fit::Contain ? std::min(across, up) : std::max(across, up));
  return Rect::around(area.centre(), size);
}

Rect Image::filledShare() const {
  const float share = std::min(fill, 1.f);
  switch (sweep) {
    case Sweep::Left: return {1 - share, 0, share, 1};
    case Sweep::Up: return {0, 0, 1, share};
    case Sweep::Down: return {0, 1 - share, 1, share};
    default: return {0, 0, share, 1};
  }
}

/// A bar keeps both of its round ends. One too short for that is cut off instead.
void Image::drawSlicedBar(Painter& painter, const Rect& area) const {
  Rect bar = partOf(area, filledShare());
  const float shortest = std::min(area.width, area.height);
  // In a 200 by 40 area, a fill of 0.1 leaves a bar 20 wide, less than 40, so the full bar is
  // drawn through a clip.
  if (fill < 1 && std::min(bar.width, bar.height) < shortest) {
    painter.clip(bar);
    bar = area;
  }
  painter.drawSliced(picture, bar, color, detail);
}

void Image::drawSector(Painter& painter, const Rect& area) const {
  constexpr float eighth = 0.125f;
  std::vector<Painter::Corner> corners;
  // Steps of an eighth put a point on each corner passed, so the triangles follow the square's
  // edge. A fill of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
  for (float from = 0; from < fill; from += eighth)
    for (const Vec2 point : {Vec2{0.5f, 0.5f}, edgePoint(from), edgePoint(std::min(from + eighth, fill))})
      corners.push_back({{area.x + area.width * point.x, area.y + area.height * point.y}, point});
  painter.drawTriangles(picture, corners, {area.width, area.height}, color);
}

} // namespace brixo
