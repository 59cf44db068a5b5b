/*
 * Turns SVG drawings and decoded bitmaps into immutable sources that handles share. A path goes
 * through `find`, which answers from the `loaded` map or reads the file and has `fromSvg` parse
 * and check it. The getters read the shared source, and `rasterise` makes pixels from it anew at
 * each call. The map holds a handle of its own to each loaded file, so those sources stay until
 * `releaseUnused` drops them.
 */
#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgDocument.h"

namespace brixo {
namespace {

constexpr float usualPixelsPerUnit = 100;

// Counts from 1; the atomic keeps numbers distinct even if pictures are made on several threads.
std::uint32_t nextId() {
  static std::atomic<std::uint32_t> last = 0;
  return ++last;
}

std::string fileOf(std::string_view path) { return fmt::format("art/{}.svg", path); }

// Throws a plain runtime_error, which `fromSvg` catches to put the file's name in front of the
// rule.
void require(bool holds, std::string_view rule) {
  if (!holds) throw std::runtime_error(std::string(rule));
}

Vec2 readPivot(const SvgDocument& svg) {
  const auto numbers = svg.numbers("data-pivot");
  require(numbers.empty() || numbers.size() == 2, "data-pivot takes x and y");
  // The attribute counts y down from the top, the picture up from the bottom: "10,20" in a drawing
  // 80 high gives (10, 60). Without it the pivot is the centre.
  return numbers.empty() ? svg.size() * 0.5f : Vec2{numbers[0], svg.size().y - numbers[1]};
}

Border readBorder(const SvgDocument& svg) {
  auto numbers = svg.numbers("data-border");
  // One number serves all four sides, and none means no border.
  if (numbers.size() <= 1) numbers.assign(4, numbers.empty() ? 0.f : float{numbers[0]});
  require(numbers.size() == 4, "data-border takes one number, or left, top, right and bottom");
  const Border border{numbers[0], numbers[1], numbers[2], numbers[3]};
  // Opposite margins may meet but not overlap: in a width of 40, 20 and 20 pass, 21 and 20 throw.
  require(std::ranges::min(numbers) >= 0 && border.left + border.right <= svg.size().x &&
              border.top + border.bottom <= svg.size().y,
          "data-border does not fit the picture");
  return border;
}

float readPixelsPerUnit(const SvgDocument& svg) {
  const auto numbers = svg.numbers("data-unit");
  require(numbers.empty() || (numbers.size() == 1 && numbers[0] > 0), "data-unit takes one positive number");
  return numbers.empty() ? usualPixelsPerUnit : numbers[0];
}

bool readTile(const SvgDocument& svg) {
  const auto tile = svg.attributes().find("data-tile");
  if (tile == svg.attributes().end()) return false;
  require(tile->second == "true" || tile->second == "false", "data-tile takes true or false");
  return tile->second == "true";
}

void rejectUnknownAttributes(const SvgDocument& svg) {
  for (const auto& [name, value] : svg.attributes()) {
    const bool isKnown = name == "data-pivot" || name == "data-border" || name == "data-unit" || name == "data-tile";
    // A misspelt data- name fails the load instead of being ignored; ordinary SVG attributes pass.
    require(isKnown || !name.starts_with("data-"), "unknown attribute " + name);
  }
}

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Picture, std::less<>> loaded;

} // namespace

REGISTER_CONTENT("art/", ".svg", &Picture::load);

struct Picture::Source {
  std::string name;
  Vec2 size, pivot;
  Border border;
  float pixelsPerUnit = usualPixelsPerUnit;
  bool tiles = false;
  std::optional<SvgDocument> svg;
  Bitmap bitmap;
  // Taken once per source, so copies of a handle share the id.
  std::uint32_t id = nextId();
};

Picture::Picture(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}

const Picture::Source& Picture::source() const {
  // Stands in for an empty handle, so that the getters need no null check: its size is zero and
  // its pixels per unit are the usual ones, which keeps `worldBounds` from dividing by zero.
  static const Source none;
  return source_ ? *source_ : none;
}

Picture Picture::load(std::string_view path) {
  Picture picture = find(path);
  // `fromSvg` returns a source or throws, so an empty handle here means that the file does not
  // exist.
  if (!picture) throw ContentError("no picture " + fileOf(path));
  return picture;
}

Picture Picture::find(std::string_view path) {
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  if (!contentFiles().exists(fileOf(path))) return {};
  // The drawing is parsed before anything is inserted, so a malformed file leaves no entry and is
  // read again at the next call.
  return loaded.emplace(path, fromSvg(contentFiles().read(fileOf(path)), std::string(path))).first->second;
}

void Picture::releaseUnused() {
  // A count of 1 is the map's own handle.
  std::erase_if(loaded, [](const auto& entry) { return entry.second.source_.use_count() == 1; });
}

Picture Picture::fromContent(const ContentReader& reader) {
  const std::string path = reader.isNull() ? "" : reader.as<std::string>();
  return path.empty() ? Picture() : reader.blame([&] { return load(path); });
}

Picture Picture::fromSvg(std::string svg, std::string name) try {
  const SvgDocument document(svg);
  rejectUnknownAttributes(document);
  // The name is copied, not moved, because the handler below still reads it if a later field
  // throws.
  return Picture(Source{.name = name,
                        .size = document.size(),
                        .pivot = readPivot(document),
                        .border = readBorder(document),
                        .pixelsPerUnit = readPixelsPerUnit(document),
                        .tiles = readTile(document),
                        .svg = document});
} catch (const std::runtime_error& error) {
  throw ContentError(fmt::format("{}: {}", fileOf(name), error.what()));
}

Picture Picture::decode(std::string_view bytes) {
  auto bitmap = Bitmap::decode(bytes);
  return bitmap ? fromBitmap(std::move(*bitmap)) : Picture();
}

Picture Picture::fromBitmap(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return {};
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // Pixels per unit keep their default of 100, so a bitmap 200 wide covers 2 units. Setting
  // `tiles` makes `hasHardEdges` true for every bitmap.
  return Picture(Source{.size = size, .pivot = size * 0.5f, .tiles = true, .bitmap = std::move(bitmap)});
}

const std::string& Picture::name() const { return source().name; }
Vec2 Picture::size() const { return source().size; }
Vec2 Picture::pivot() const { return source().pivot; }
Border Picture::border() const { return source().border; }
float Picture::pixelsPerUnit() const { return source().pixelsPerUnit; }
std::uint32_t Picture::id() const { return source().id; }
bool Picture::isVector() const { return source().svg.has_value(); }
bool Picture::hasHardEdges() const { return source().tiles || border().any(); }

Rect Picture::pixelBounds() const { return {-pivot().x, -pivot().y, size().x, size().y}; }

Rect Picture::worldBounds() const {
  const float unit = pixelsPerUnit();
  return {-pivot().x / unit, -pivot().y / unit, size().x / unit, size().y / unit};
}

// Encodes the pixels without the premultiplying that `rasterise` does.
std::string Picture::encodePng() const { return (isVector() ? drawSvg(1) : source().bitmap).encodePng(); }

// Needs a vector picture, as it dereferences `svg`; callers check `isVector` first. Each side is
// rounded and kept to at least one pixel: 30 at scale 0.01 gives 0.3, then 0, then 1. A failed
// rasterising yields a 1 by 1 bitmap.
Bitmap Picture::drawSvg(float scale) const {
  const auto pixels = [&](float length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); };
  return Bitmap::rasterise(source().svg->sized(pixels(size().x), pixels(size().y))).value_or(Bitmap(1, 1));
}

Bitmap Picture::rasterise(float scale) const {
  Bitmap pixels = isVector() ? drawSvg(scale) : source().bitmap;
  pixels.premultiply();
  // Drawings already have their scale. A bitmap is halved while that leaves it no smaller than
  // asked: 0.2 becomes 0.4, then 0.8, so it ends at a quarter of its size. The pixel count stops
  // the loop for scale 0, which doubling never raises.
  for (; !isVector() && scale <= 0.5f && pixels.pixels.size() > 1; scale *= 2) pixels = pixels.halved();
  return pixels;
}

} // namespace brixo
