/*
 * Gives SDL surfaces and streams owners that release them, and copies a surface's pixels into a
 * `Bitmap`.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace brixo {

struct SdlRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

using Surface = std::unique_ptr<SDL_Surface, SdlRelease>;
using Stream = std::unique_ptr<SDL_RWops, SdlRelease>;

/// Nothing for a missing or empty surface.
inline std::optional<Bitmap> toBitmap(const Surface& surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  // Converts into a new surface, so the caller's stays as it is and every source format ends up
  // with four bytes a pixel.
  const Surface plain(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!plain) return std::nullopt;
  Bitmap bitmap(plain->w, plain->h);
  for (int y = 0; y < plain->h; ++y) {
    // Goes row by row because `pitch` may include padding after the pixels, which the bitmap has
    // no room for.
    SDL_memcpy(&bitmap.at(0, y), static_cast<const char*>(plain->pixels) + y * plain->pitch, plain->w * sizeof(Pixel));
  }
  return bitmap;
}

} // namespace brixo
