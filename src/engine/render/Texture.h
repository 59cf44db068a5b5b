/*
 * Owns an SDL texture for premultiplied pixels and sets its blending and filtering once, at
 * creation. Bitmaps are then copied into parts of it with write.
 */
#pragma once

#include <SDL.h>
#include <stdexcept>
#include <string>

#include "engine/render/Bitmap.h"

namespace brixo {

inline SDL_Rect toSdl(const PixelArea& area) { return {area.x, area.y, area.width, area.height}; }

inline SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Filtered, premultiplied pixels on the graphics device.
class Texture {
public:
  Texture(SDL_Renderer* target, int width, int height)
      : width(width),
        height(height),
        handle(SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
    if (!handle) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(handle, premultipliedBlending());
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  }
  // A copy would destroy the same handle twice.
  Texture(const Texture&) = delete;
  ~Texture() { SDL_DestroyTexture(handle); }

  void write(const Bitmap& bitmap, int x, int y) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(handle, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  }

  const int width, height;
  SDL_Texture* const handle;
};

} // namespace brixo
