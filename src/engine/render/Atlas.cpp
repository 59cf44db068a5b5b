#include "engine/render/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <thread>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/render/Picture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"

namespace brixo {
namespace {

constexpr int pageSide = 2048;
constexpr size_t largestSharedArea = 512 * 512;
constexpr float largestSide = pageSide - 8;
constexpr float largestEm = 512;
constexpr float glanceSide = 64;
constexpr int framesKept = 1800;

/// Small things are rasterised a little finer than they appear, which keeps them crisp between pixels.
constexpr float oversampling = 1.25f;
constexpr float largestOversampledSide = 300;

constexpr std::uint64_t whiteKey = 0;
constexpr std::uint64_t letterKeys = std::uint64_t{1} << 63;

/// Sizes go up in steps of half a doubling, so that a zoom needs only a few of them.
int stepFor(float scale) { return static_cast<int>(std::ceil(2 * std::log2(std::max(scale, 1e-3f)) - 0.1f)); }
float scaleOf(int step) { return std::exp2(static_cast<float>(step) / 2); }

std::uint64_t byteOf(float share) { return static_cast<std::uint64_t>(std::clamp(share, 0.f, 1.f) * 255); }

/// `area` of a bitmap, measured with y up from `origin` in units of `unit` pixels.
Rect measured(const PixelArea& area, Vec2 origin, Vec2 unit) {
  const auto [x, y, width, height] = area;
  return {(x - origin.x) / unit.x, (origin.y - (y + height)) / unit.y, width / unit.x, height / unit.y};
}

std::optional<Color> plainColorOf(const Bitmap& bitmap) {
  const Pixel first = bitmap.pixels.front();
  if (first.a == 0 || std::ranges::any_of(bitmap.pixels, [&](Pixel other) { return other != first; })) return {};
  const float alpha = first.a;
  return Color{first.r / alpha, first.g / alpha, first.b / alpha, alpha / 255};
}

void writeAt(Texture& texture, int x, int y, const Bitmap& pixels, Patch& patch) {
  texture.write(pixels, x, y);
  const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
  patch.texture = texture.handle;
  patch.texels = {(x + 1) / width, (y + pixels.height - 1) / height, (pixels.width - 2) / width,
                  (2 - pixels.height) / height};
}

} // namespace

class Atlas::Page {
public:
  explicit Page(SDL_Renderer* target) : texture_(target, pageSide, pageSide) { clear(); }

  void clear() { stbrp_init_target(&packer_, pageSide, pageSide, skyline_.data(), pageSide); }

  bool take(const Bitmap& pixels, Patch& patch) {
    stbrp_rect place{.w = pixels.width, .h = pixels.height};
    if (!stbrp_pack_rects(&packer_, &place, 1)) return false;
    writeAt(texture_, place.x, place.y, pixels, patch);
    return true;
  }

private:
  Texture texture_;
  stbrp_context packer_;
  std::array<stbrp_node, pageSide> skyline_;
};

Atlas::Atlas(SDL_Renderer* target) : target_(target) {}
Atlas::~Atlas() = default;

void Atlas::beginFrame() {
  recent_.fill({});
  if (++frame_ % 60 == 0) {
    std::erase_if(entries_, [&](const auto& known) { return frame_ - known.second.lastFrame > framesKept; });
  }
  // What one frame alone fills is needed. Pages beyond that would only split the frame into more draw calls.
  if (restarted_) pagesNeeded_ = std::max<size_t>(pages_.size(), 1);
  restarted_ = hasSpilledOver();
  if (!restarted_) return;
  pages_.resize(1);
  pages_.front()->clear();
  for (auto& [key, entry] : entries_) {
    if (!entry.own) entry.patch.texture = nullptr;
  }
}

const Patch& Atlas::find(std::uint64_t key, auto rasterise) {
  static const Patch nothingYet;
  auto known = entries_.find(key);
  if (surveys_) return known == entries_.end() ? nothingYet : known->second.patch;
  if (known == entries_.end()) known = entries_.emplace(key, rasterise()).first;
  Entry& entry = known->second;
  entry.lastFrame = frame_;
  if (!entry.patch.texture && !entry.pixels.pixels.empty()) upload(entry);
  return entry.patch;
}

const Patch& Atlas::picture(const Picture& picture, float scale) {
  if (surveys_) return findPicture(picture, scale);
  const std::uint32_t id = picture.id();
  Recent& recent = recent_[id % recent_.size()];
  const bool serves = recent.id == id && std::abs(scale - recent.scale) <= 0.08f * scale;
  if (!serves) recent = {id, scale, &findPicture(picture, scale)};
  return *recent.patch;
}

const Patch& Atlas::findPicture(const Picture& picture, float scale) {
  const Vec2 size = picture.size();
  const float side = std::max(size.x, size.y);
  const float finest = picture.isVector() ? largestSide / side : std::min(largestSide / side, 1.f);
  if (scale * side < largestOversampledSide) scale *= oversampling;
  const int step = stepFor(std::min(scale, finest));
  const std::uint64_t key = std::uint64_t{picture.id()} << 8 | static_cast<std::uint8_t>(step);
  if (surveys_ && !entries_.contains(key) &&
      std::ranges::none_of(later_, [&](const Later& put) { return put.key == key; })) {
    later_.push_back({key, picture, std::min(scaleOf(step), finest), {}, false});
  }
  return find(key, [&] { return rasterisePicture(picture, std::min(scaleOf(step), finest)); });
}

void Atlas::endSurvey() {
  surveys_ = false;
  if (later_.empty()) return;
  // The largest first, so that no thread is left with a big one at the end.
  const auto area = [](const Later& put) {
    const Vec2 size = put.picture.size() * put.scale;
    return size.x * size.y;
  };
  std::ranges::sort(later_, std::greater{}, area);
  std::atomic<size_t> next = 0;
  // A picture that fails here is left to the frame, which rasterises it again and reports what went wrong.
  const auto work = [&] {
    for (size_t at = next++; at < later_.size(); at = next++) {
      try {
        later_[at].entry = rasterisePicture(later_[at].picture, later_[at].scale);
        later_[at].isDone = true;
      } catch (const std::exception&) {
      }
    }
  };
  {
    // SDL shares one description of a pixel format among the surfaces that use it, and frees it with the last of
    // them. Held here, it is neither made nor freed while the threads make and free their surfaces.
    const Surface heldFormat(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    const size_t helpers = std::min<size_t>({later_.size(), std::max(std::thread::hardware_concurrency(), 1u), 8}) - 1;
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
  }
  for (Later& put : later_) {
    if (put.isDone) entries_.emplace(put.key, std::move(put.entry));
  }
  later_.clear();
}

const Patch& Atlas::letter(char32_t code, float emPixels, float outline, float drop) {
  const int step = stepFor(std::clamp(emPixels * oversampling, 8.f, largestEm));
  return find(letterKeys | std::uint64_t{code} << 24 | byteOf(outline) << 16 | byteOf(drop) << 8 | step,
              [&] { return rasteriseLetter(code, static_cast<int>(std::lround(scaleOf(step))), outline, drop); });
}

const Patch& Atlas::white() {
  return find(whiteKey, [] { return Entry{{.cover = {0, 0, 1, 1}}, Bitmap(3, 3, {255, 255, 255, 255})}; });
}

Atlas::Entry Atlas::rasterisePicture(const Picture& picture, float scale) {
  // A plain colour is often stretched over the whole screen, and a glance tells that it needs no pixels.
  if (const float side = std::max(picture.size().x, picture.size().y);
      picture.isVector() && side * scale > 4 * glanceSide) {
    if (const auto plain = plainColorOf(picture.rasterise(glanceSide / side))) return {{.plain = plain}};
  }
  const Bitmap whole = picture.rasterise(scale);
  const PixelArea ink = whole.inked();
  if (ink.width == 0) return {};
  if (const auto plain = plainColorOf(whole)) return {{.plain = plain}};
  // A clear pixel all round lets the edge fade, so that it is smooth at any angle.
  const bool isHard = picture.hasHardEdges();
  const PixelArea kept = isHard ? PixelArea{0, 0, whole.width, whole.height} : ink.grown(1);
  const Vec2 size{static_cast<float>(whole.width), static_cast<float>(whole.height)};
  return {{.cover = measured(kept, {0, size.y}, size)},
          whole.cut(kept.grown(1), isHard ? Bitmap::Beyond::Edge : Bitmap::Beyond::Clear)};
}

Atlas::Entry Atlas::rasteriseLetter(char32_t code, int emPixels, float outline, float drop) {
  const float em = static_cast<float>(emPixels);
  Typeface::Glyph glyph = Typeface::shared().rasterise(code, emPixels);
  if (outline > 0) glyph = glyph.outlined(outline * em, drop * em);
  if (glyph.bitmap.pixels.empty()) return {};
  const PixelArea kept = glyph.bitmap.inked().grown(1);
  const Vec2 origin{static_cast<float>(glyph.originX), static_cast<float>(glyph.originY)};
  return {{.cover = measured(kept, origin, {em, em})}, glyph.bitmap.cut(kept.grown(1))};
}

void Atlas::upload(Entry& entry) {
  const Bitmap& pixels = entry.pixels;
  if (pixels.pixels.size() > largestSharedArea || std::max(pixels.width, pixels.height) > pageSide) {
    entry.own = std::make_unique<Texture>(target_, pixels.width, pixels.height);
    writeAt(*entry.own, 0, 0, pixels, entry.patch);
    entry.pixels = {};
    return;
  }
  while (pages_.empty() || !pages_.back()->take(pixels, entry.patch)) pages_.push_back(std::make_unique<Page>(target_));
}

} // namespace brixo
