/*
 * Turns pictures, letters and plain areas into coloured quads and triangles for a `Batch`. The
 * state steers each call: its transform leads to screen pixels, its clip culls and goes along with
 * each quad and triangle, and its tint enters the vertex colour in `shade`. `patchFor` gets a
 * patch from the atlas at the resolution that the screen needs; as a patch may hold only its
 * `cover` of the picture, areas are trimmed to that before they reach the batch. Y runs up here
 * and is flipped on the way into the batch.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/TextLayout.h"

namespace brixo {
namespace {

constexpr Rect wholePicture{0, 0, 1, 1};

/// From this many pixels on, a fill is quicker with a draw call of its own than as a white patch of the atlas.
constexpr float largeFill = 200 * 200;
constexpr float mostTiles = 16384;

bool hasArea(const Rect& area) { return area.width > 0 && area.height > 0; }

/// Where `inner` lands when `from` is stretched over `to`.
Rect carried(const Rect& inner, const Rect& from, const Rect& to) {
  // `from` must not be empty, as it divides. A negative size in `to` makes the scale negative,
  // which is how mirroring comes about.
  const Vec2 scale{to.width / from.width, to.height / from.height};
  return {to.x + (inner.x - from.x) * scale.x, to.y + (inner.y - from.y) * scale.y, inner.width * scale.x,
          inner.height * scale.y};
}

PixelArea pixelsOf(const Rect& clip, Vec2 screenSize) {
  // Flips to rows counted from the top: on a screen 800 high, a clip from y = 100 with height 200
  // starts at row 500.
  return {static_cast<int>(clip.x), static_cast<int>(screenSize.y - clip.y - clip.height), static_cast<int>(clip.width),
          static_cast<int>(clip.height)};
}

/// The part of a polygon whose source points lie on the side of a line where `depth` is positive.
std::vector<Painter::Corner> cutAt(std::span<const Painter::Corner> polygon, auto depth) {
  std::vector<Painter::Corner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Painter::Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float before = depth(from.source), after = depth(to.source);
    // A corner right on the line counts as inside. The product below is then 0, so no second point
    // is added at the same place.
    if (before >= 0) kept.push_back(from);
    if (before * after >= 0) continue;
    // With depths of 3 and -1 the edge crosses the line at 3 / 4 of its way.
    const float share = before / (before - after);
    kept.push_back({lerp(from.position, to.position, share), lerp(from.source, to.source, share)});
  }
  return kept;
}

/// Beyond a patch's cover lie its neighbours in the atlas.
std::vector<Painter::Corner> cutTo(const Rect& cover, std::span<const Painter::Corner> triangle) {
  // Each pass cuts along one side of the cover. The outcome stays convex, which `drawTriangles`
  // relies on, but may have more than three corners, or none.
  auto kept = cutAt(triangle, [&](Vec2 point) { return point.x - cover.x; });
  kept = cutAt(kept, [&](Vec2 point) { return point.y - cover.y; });
  kept = cutAt(kept, [&](Vec2 point) { return cover.x + cover.width - point.x; });
  return cutAt(kept, [&](Vec2 point) { return cover.y + cover.height - point.y; });
}

/// One axis of a nine-slice: where its three stretches begin and end, in the picture and in the area.
struct Slices {
  std::array<float, 4> source, place;

  Slices(float before, float after, float size, float start, float length, float scale) {
    // The step takes the sign of the length, so that the borders of a mirrored area still run
    // inwards. Borders of 10 and 20 in a picture of 100, placed from 50 over a length of 200 at
    // scale 1, give sources 0, 0.1, 0.8, 1 and places 50, 60, 230, 250.
    const float step = std::copysign(scale, length);
    source = {0, before / size, 1 - after / size, 1};
    place = {start, start + before * step, start + length - after * step, start + length};
    // Borders that meet leave a sliver between them to stretch.
    source[2] = std::max(source[2], source[1] + 1e-4f);
  }
};

} // namespace

Painter::Painter(Batch& batch, Atlas& atlas, Vec2 screenSize) : batch_(batch), atlas_(atlas), screenSize_(screenSize) {
  state_.clip = {0, 0, screenSize.x, screenSize.y};
}

void Painter::tint(Color color) { state_.tint = state_.tint * color; }

void Painter::clip(const Rect& area) {
  const Rect onScreen = state_.toScreen.apply(area);
  // Rounds the edges rather than the size, so that areas which share an edge also share it after
  // rounding. From 10.4 with a width of 20.3, the clip runs from 10 to 31.
  const float left = std::round(onScreen.x), bottom = std::round(onScreen.y);
  state_.clip = state_.clip.intersection({left, bottom, std::round(onScreen.x + onScreen.width) - left,
                                          std::round(onScreen.y + onScreen.height) - bottom});
}

bool Painter::sees(const Rect& area) const {
  return state_.tint.a > 0 && hasArea(state_.clip.intersection(state_.toScreen.apply(area)));
}

Rect Painter::visibleArea() const { return state_.toScreen.inverse().apply(state_.clip); }

void Painter::fill(const Rect& area, Color color) {
  const Rect shown = state_.clip.intersection(state_.toScreen.apply(area));
  // Under a rotation or skew, the upright rectangle around the area could cover the screen while
  // the area itself does not.
  const bool isUpright = state_.toScreen.xAxis.y == 0 && state_.toScreen.yAxis.x == 0;
  const bool coversAll = isUpright && shown.width > screenSize_.x - 0.5f && shown.height > screenSize_.y - 0.5f;
  // An opaque fill of the whole screen hides all that came before, so the batch can start anew
  // from its colour. Since `shown` is already clipped, a narrower clip rules this out, and so does
  // glow, for which `shade` gives an alpha of 0.
  if (coversAll && shade(color).a == 255) return batch_.restart(shade(color));
  if (!hasArea(shown)) return;
  const Patch patch = shown.width * shown.height < largeFill ? atlas_.white() : Patch{};
  addQuad(patch, area, patch.texels, color);
}

void Painter::draw(const Picture& picture, const Rect& area, Color color) {
  if (!picture || !sees(area)) return;
  const Patch& patch = patchFor(picture, {area.width, area.height});
  if (patch.plain) return fill(area, *patch.plain * color);
  // Only the covered part has texels, so the quad shrinks to it: a cover from 0.25 to 0.75 across
  // an area 100 wide gives a quad 50 wide, starting at 25.
  if (patch.texture) addQuad(patch, carried(patch.cover, wholePicture, area), patch.texels, color);
}

void Painter::drawPlaced(const Picture& picture, const Affine& placement, Color color) {
  const Affine outer = state_.toScreen;
  transform(placement);
  draw(picture, picture.pixelBounds(), color);
  state_.toScreen = outer;
}

void Painter::drawPart(const Picture& picture, const Rect& part, const Rect& area, Color color) {
  if (!picture || !hasArea(part) || !sees(area)) return;
  // The patch is chosen by the size of the whole picture: a quarter of its width drawn 50 wide
  // means 200 for all of it. The check for an empty part has to come before this division.
  addPart(patchFor(picture, {area.width / part.width, area.height / part.height}), part, area, color);
}

void Painter::drawSliced(const Picture& picture, const Rect& area, Color color, float borderScale) {
  const Border border = picture.border();
  if (!border.any()) return draw(picture, area, color);
  if (!sees(area)) return;
  const Vec2 size = picture.size();
  // One scale serves both axes, so corners keep their proportions. Borders of 30 and 30 in an area
  // 40 wide get at most 2 / 3, which makes each 20 wide. The tiny lower bound avoids a division by
  // zero on an axis without borders.
  const float scale = std::min({borderScale, std::abs(area.width) / std::max(border.left + border.right, 1e-6f),
                                std::abs(area.height) / std::max(border.bottom + border.top, 1e-6f)});
  const Slices across(border.left, border.right, size.x, area.x, area.width, scale);
  const Slices up(border.bottom, border.top, size.y, area.y, area.height, scale);
  const Patch& patch = patchFor(picture, size * scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      };
      // Where a border is missing, its cells have no width or height, and `addPart` draws nothing
      // for them.
      addPart(patch, cell(across.source, up.source), cell(across.place, up.place), color);
    }
  }
}

void Painter::drawTiled(const Picture& picture, const Rect& area, Vec2 tileSize, Color color) {
  const Rect shown = visibleArea().intersection(area);
  if (!picture || !hasArea(shown) || !(tileSize.x > 0 && tileSize.y > 0)) return;
  // Measures the visible part in tiles from the corner of `area`: with tiles 50 wide, pixels 120
  // to 270 become 2.4 to 5.4, so columns 2 to 5 are drawn.
  const Rect tiles = carried(shown, {area.x, area.y, tileSize.x, tileSize.y}, wholePicture);
  // Beyond the limit nothing is drawn at all. The added 1 allows for tiles that show only in part
  // at either end.
  if ((tiles.width + 1) * (tiles.height + 1) > mostTiles) return;
  const Patch& patch = patchFor(picture, tileSize);
  for (int row = static_cast<int>(tiles.y); row < tiles.y + tiles.height; ++row) {
    for (int column = static_cast<int>(tiles.x); column < tiles.x + tiles.width; ++column) {
      const Rect tile{area.x + column * tileSize.x, area.y + row * tileSize.y, tileSize.x, tileSize.y};
      const Rect piece = tile.intersection(area);
      // A tile that crosses the edge of `area` is cut, not squeezed: if 20 of its 50 units fit, it
      // shows the first 0.4 of the picture.
      addPart(patch, carried(piece, tile, wholePicture), piece, color);
    }
  }
}

void Painter::drawTriangles(const Picture& picture, std::span<const Corner> corners, Vec2 wholeSize, Color color) {
  const Patch* patch = picture ? &patchFor(picture, wholeSize) : &atlas_.white();
  if (patch->plain) {
    // Triangles cannot go through `fill`, so a plain picture becomes its colour on the white
    // patch.
    color = *patch->plain * color;
    patch = &atlas_.white();
  }
  if (!patch->texture || !hasArea(state_.clip)) return;
  const auto vertexOf = [&](const Corner& corner) {
    const Vec2 point = state_.toScreen.apply(corner.position);
    return Batch::Vertex{{point.x, screenSize_.y - point.y}, shade(color), patch->texelAt(corner.source)};
  };
  // Corners left over after the last full three are ignored.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::vector<Corner> kept = cutTo(patch->cover, corners.subspan(i, 3));
    // Fans out from the first corner: five corners give three triangles, and fewer than three give
    // none.
    for (size_t k = 2; k < kept.size(); ++k) {
      batch_.addTriangle({patch->texture, pixelsOf(state_.clip, screenSize_)},
                         {vertexOf(kept[0]), vertexOf(kept[k - 1]), vertexOf(kept[k])});
    }
  }
}

void Painter::drawText(const TextLayout& text) {
  const TextStyle& style = text.style();
  // All outlines go first, so that none bites into the letter before it.
  if (style.outline > 0) {
    // The outline takes on the alpha of the letters too, so that both fade together.
    drawLetters(text, style.outlineColor.withAlpha(style.outlineColor.a * style.color.a), style.outline, style.drop);
  }
  drawLetters(text, style.color, 0, 0);
}

void Painter::drawText(std::string_view text, const TextStyle& style, const Rect& box) {
  drawText(TextLayout(text, style, box));
}

void Painter::drawLetters(const TextLayout& text, Color color, float outline, float drop) {
  const float size = text.style().size;
  const Vec2 stretch = state_.toScreen.stretch();
  for (const auto& [code, at, advance] : text.letters()) {
    // Spaces and control characters draw nothing. The tested box reaches one letter size beyond
    // the letter on each side, which leaves room for what sticks out of its square.
    if (code <= U' ' || !sees({at.x - size, at.y - size, 3 * size, 3 * size})) continue;
    // Asks for the letter at its size on screen, by the larger stretch: size 20 under a stretch of
    // 2 needs 40 pixels.
    const Patch& patch = atlas_.letter(code, size * std::max(stretch.x, stretch.y), outline, drop);
    if (!patch.texture) continue;
    addQuad(patch, carried(patch.cover, wholePicture, {at.x, at.y, size, size}), patch.texels, color);
  }
}

const Patch& Painter::patchFor(const Picture& picture, Vec2 wholeSize) {
  const Vec2 stretch = state_.toScreen.stretch(), size = picture.size();
  const float across = std::abs(wholeSize.x) * stretch.x / size.x, up = std::abs(wholeSize.y) * stretch.y / size.y;
  // A coin that turns stays sharp, but a strip that is stretched over the sky does not become huge.
  return atlas_.picture(picture, std::min(std::max(across, up), std::max(2 * std::min(across, up), 1.f)));
}

void Painter::addPart(const Patch& patch, const Rect& part, const Rect& area, Color color) {
  if (patch.plain) return fill(area, *patch.plain * color);
  const Rect kept = part.intersection(patch.cover);
  // Compares `area` with 0 instead of using `hasArea`, because negative sizes are valid here and
  // mirror.
  if (!hasArea(kept) || area.width == 0 || area.height == 0) return;
  // The same kept piece is mapped twice, onto the area and into the texels. With a cover from 0.2
  // to 0.8 and a part from 0 to 0.5 over 100 units, it lands on 40 to 100 and shows the first half
  // of the texels.
  addQuad(patch, carried(kept, part, area), carried(kept, patch.cover, patch.texels), color);
}

void Painter::addQuad(const Patch& patch, const Rect& area, const Rect& texels, Color color) {
  const Pixel shaded = shade(color);
  // All zero neither covers nor adds light, so it is skipped, glowing or not.
  if (shaded == Pixel{}) return;
  const auto corner = [&](float right, float up) {
    const Vec2 point = state_.toScreen.apply(Vec2{area.x + right * area.width, area.y + up * area.height});
    return Batch::Vertex{
        {point.x, screenSize_.y - point.y}, shaded, {texels.x + right * texels.width, texels.y + up * texels.height}};
  };
  batch_.addQuad({patch.texture, pixelsOf(state_.clip, screenSize_)},
                 {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

Pixel Painter::shade(Color color) const {
  const Color tinted = color * state_.tint;
  const float alpha = std::clamp(tinted.a, 0.f, 1.f) * 255;
  const auto channel = [&](float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and this runs for every quad
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha + 0.5f);
  };
  // Colours leave here multiplied by alpha: white at half alpha becomes 128 in all four channels.
  // Glow keeps the colours but sets alpha to 0, so that nothing beneath is dimmed.
  return {channel(tinted.r), channel(tinted.g), channel(tinted.b), channel(state_.glows ? 0.f : 1.f)};
}

} // namespace brixo
