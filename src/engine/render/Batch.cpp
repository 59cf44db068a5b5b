/*
 * Collects triangles in three growing arrays and replays them as SDL draw calls. A run is a
 * stretch of vertices and indices with one material, and drawing order is kept because only the
 * last run can grow. submit changes nothing in the batch, so the same frame can be drawn again.
 */
#include "engine/render/Batch.h"

#include <SDL.h>

#include "engine/render/Texture.h"

namespace brixo {
namespace {

/// A rasteriser on the processor fills one run on its own threads while this one hands over the next.
constexpr int longestRun = 4096;

// SDL queues its commands, so they are first passed to the driver, and glFlush then has the driver
// begin. Where that function is not found, the second step is left out.
void startDrawing(SDL_Renderer* target) {
  SDL_RenderFlush(target);
  if (const auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

void useColor(SDL_Renderer* target, Pixel color) { SDL_SetRenderDrawColor(target, color.r, color.g, color.b, 255); }

} // namespace

void Batch::restart(Pixel background) {
  background_ = background;
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void Batch::addQuad(const Material& material, const std::array<Vertex, 4>& corners) {
  add(material, corners, std::array{0, 1, 2, 0, 2, 3});
}

void Batch::addTriangle(const Material& material, const std::array<Vertex, 3>& corners) {
  add(material, corners, std::array{0, 1, 2});
}

void Batch::add(const Material& material, std::span<const Vertex> corners, std::span<const int> order) {
  // The length is checked before adding, so a run may end slightly over: 4095 vertices still take
  // a quad and become 4099.
  if (runs_.empty() || runs_.back().material != material || runs_.back().vertexCount >= longestRun)
    runs_.push_back({material, vertices_.size(), indices_.size()});
  Run& run = runs_.back();
  // Indices count from the run's first vertex, so this must come before vertexCount grows. A
  // second quad gets 4, 5, 6, 4, 6, 7.
  for (const int corner : order) indices_.push_back(run.vertexCount + corner);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  run.vertexCount += static_cast<int>(corners.size());
  run.indexCount += static_cast<int>(order.size());
}

void Batch::submit(SDL_Renderer* target, const PixelArea& area) const {
  const SDL_Rect viewport = toSdl(area);
  SDL_RenderSetViewport(target, &viewport);
  SDL_RenderSetClipRect(target, nullptr);
  useColor(target, background_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target, &width, &height);
  // SDL_RenderClear ignores the viewport and would wipe the whole target, so a smaller area is
  // filled as a rectangle instead.
  if (area == PixelArea{0, 0, width, height}) {
    SDL_RenderClear(target);
  } else {
    const SDL_Rect whole{0, 0, area.width, area.height};
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(target, &whole);
  }
  SDL_SetRenderDrawBlendMode(target, premultipliedBlending());
  // The cast below also needs the members in SDL's order: position, colour, texture coordinates.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  for (const Run& run : runs_) {
    const SDL_Rect clip = toSdl(run.material.clip);
    SDL_RenderSetClipRect(target, clip.w == area.width && clip.h == area.height ? nullptr : &clip);
    SDL_RenderGeometry(target, run.material.texture, reinterpret_cast<const SDL_Vertex*>(&vertices_[run.firstVertex]),
                       run.vertexCount, &indices_[run.firstIndex], run.indexCount);
    if (run.vertexCount >= longestRun) startDrawing(target);
  }
}

} // namespace brixo
