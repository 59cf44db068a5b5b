/*
 * Reads PNG, JPEG and SVG into pixels through SDL_image, writes PNG, and does the pixel work of
 * halving, cutting and finding what is not transparent. For PNG and JPEG, the header is checked by
 * hand first, and only an image whose stated sides are within the limit reaches the decoder.
 * Anything else gives no bitmap, whereas a failed encoding throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <stdexcept>

#include "engine/render/Surface.h"

namespace brixo {
namespace {

constexpr std::uint32_t largestSide = 8192;

SDL_RWops* streamOver(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Bytes past the end are left out, so a read wholly beyond the data gives 0. The bytes 00 00 01 00
// give 256.
std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
  std::uint32_t value = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// A few downloaded bytes can claim gigabytes of pixels, so the stated size is read before anything is decoded.
bool isModestPng(std::string_view bytes) {
  // The signature takes 8 bytes, and the first chunk's length and type another 8, so width stands
  // at 16 and height at 20.
  return bytes.starts_with("\x89PNG") && std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)) <= largestSide;
}

bool isModestJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return false;
  // Walks from marker to marker until a frame header states the size. Past the end of the data the
  // read gives 0, which ends the loop.
  for (size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    // These three lie in the same range but start no frame.
    const bool startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    // Two bytes of marker, two of length and one of precision come before the height and the
    // width.
    if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2)) <= largestSide;
    // A second 0xff is mere padding, so the walk moves on by one. Otherwise the length counts its
    // own two bytes but not the marker: a length of 16 moves on by 18.
    at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return false;
}

// Adding 127 rounds to the nearest, and a full channel of 255 becomes exactly alpha.
std::uint8_t scaled(int channel, int alpha) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); }

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto of = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {of(&Pixel::r), of(&Pixel::g), of(&Pixel::b), of(&Pixel::a)};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  // The 1 has SDL_image close the stream itself. The SVG loader does not, so there a Stream owns
  // it.
  if (isModestPng(bytes)) return toBitmap(Surface(IMG_LoadTyped_RW(streamOver(bytes), 1, "PNG")));
  if (isModestJpeg(bytes)) return toBitmap(Surface(IMG_LoadTyped_RW(streamOver(bytes), 1, "JPG")));
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::rasterise(std::string_view svg) {
  const Stream stream(streamOver(svg));
  return stream ? toBitmap(Surface(IMG_LoadSVG_RW(stream.get()))) : std::nullopt;
}

std::string Bitmap::encodePng() const {
  // The surface borrows these pixels and does not copy them, and SDL merely asks for a pointer
  // that is not const.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32));
  // Room for pixels that do not compress at all.
  std::string bytes(pixels.size() * 5 + height + 1024, '\0');
  // This stream cannot grow, so running out of room makes the save fail.
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  return bytes.substr(0, SDL_RWtell(stream.get()));
}

void Bitmap::premultiply() {
  for (Pixel& p : pixels) {
    if (p.a != 255) p = {scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a};
  }
}

Bitmap Bitmap::halved() const {
  // Rounds up, so no row or column is lost: of 5 columns the last is paired with itself and gives
  // the third.
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int beside = std::min(2 * x + 1, width - 1);
      half.at(x, y) = average(at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below));
    }
  }
  return half;
}

Bitmap Bitmap::cut(const PixelArea& area, Beyond beyond) const {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    const int row = std::clamp(area.y + y, 0, height - 1);
    for (int x = 0; x < area.width; ++x) {
      const int column = std::clamp(area.x + x, 0, width - 1);
      // Clamping leaves a position unchanged only inside the bitmap. Outside it, Edge repeats the
      // nearest pixel, and otherwise the new bitmap's fill stays.
      if (beyond == Beyond::Edge || (row == area.y + y && column == area.x + x)) part.at(x, y) = at(column, row);
    }
  }
  return part;
}

PixelArea Bitmap::inked() const {
  // Starts inside out, so the first inked pixel sets all four sides. If there is none, right stays
  // 0.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      // Rows come in rising order, so the last one with ink wins without a comparison.
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelArea{} : PixelArea{left, top, right - left, bottom - top};
}

} // namespace brixo
