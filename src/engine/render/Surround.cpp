#include "engine/render/Surround.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/window/Frame.h"

namespace brixo {
namespace {

constexpr int shadowSteps = 8;

/// The picture's place in the window, with y up.
Rect pictureIn(const Frame& frame) {
  const PixelArea& picture = frame.picture();
  return {static_cast<float>(picture.x), static_cast<float>(frame.windowHeight() - picture.y - picture.height),
          static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

/// The strips of `reach` along the picture's four edges, without its corners.
std::array<Rect, 4> edgesAround(const Rect& picture, float reach) {
  return {Rect{picture.x - reach, picture.y, reach, picture.height},
          Rect{picture.right(), picture.y, reach, picture.height},
          Rect{picture.x, picture.y - reach, picture.width, reach},
          Rect{picture.x, picture.top(), picture.width, reach}};
}

} // namespace

void Surround::paint(Painter& painter, const Frame& frame) const {
  const Vec2 window{static_cast<float>(frame.windowWidth()), static_cast<float>(frame.windowHeight())};
  const Rect picture = pictureIn(frame);
  painter.fill({0, 0, window.x, window.y}, ground);

  // The picture fills the window's shorter side, so the strips of a tall window measure by it as a wide one's sides do.
  const float unit = std::min(window.x, window.y);
  const float tile = std::max(std::round(unit * tileShare), 8.f);
  for (const PixelArea& margin : frame.margins()) {
    if (!pattern || margin.width < 1 || margin.height < 1) continue;
    const Rect strip{static_cast<float>(margin.x), window.y - static_cast<float>(margin.y + margin.height),
                     static_cast<float>(margin.width), static_cast<float>(margin.height)};
    const Painter::Scope scope(painter);
    painter.clip(strip);
    painter.drawTiled(pattern, tilingOf(strip, window, tile), {tile, tile}, patternColor);
  }

  // Strips of one width each, laid over one another, darken towards the edge.
  const float reach = unit * shadowShare;
  const Color step{shadow.r, shadow.g, shadow.b, shadow.a / shadowSteps};
  for (int i = 1; i <= shadowSteps && reach > 0; ++i) {
    for (const Rect& edge : edgesAround(picture, reach * static_cast<float>(i) / shadowSteps)) painter.fill(edge, step);
  }
}

Rect Surround::tilingOf(const Rect& strip, Vec2 window, float tile) const {
  // A tile sits in the middle, so that the two sides mirror each other; across a strip above or below the picture,
  // a row of motifs runs along its middle.
  Vec2 firstTile = window / 2 - Vec2{tile, tile} / 2;
  if (strip.width >= window.x) firstTile.y = strip.centre().y - tile * motifRow;
  const Vec2 origin = firstTile - Vec2{std::ceil(firstTile.x / tile), std::ceil(firstTile.y / tile)} * tile;
  return {origin.x, origin.y, window.x - origin.x, window.y - origin.y};
}

} // namespace brixo
