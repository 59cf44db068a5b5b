#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Vector.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brixo {

/// The triangles of one frame, in runs that each take one draw call. Positions are pixels from the top left.
class Batch {
public:
  struct Vertex {
    Vec2 position;
    /// Premultiplied; colour without alpha adds light.
    Pixel color;
    Vec2 texel;
  };

  /// What the triangles of a run share.
  struct Material {
    /// None: plain colour.
    SDL_Texture* texture = nullptr;
    PixelArea clip;

    bool operator==(const Material&) const = default;
  };

  struct Run {
    Material material;
    size_t firstVertex = 0, firstIndex = 0;
    int vertexCount = 0, indexCount = 0;
  };

  /// Forgets all triangles and starts from a screen of this colour.
  void restart(Pixel background);
  void addQuad(const Material& material, const std::array<Vertex, 4>& corners);
  void addTriangle(const Material& material, const std::array<Vertex, 3>& corners);

  /// Draws into `area` of the target, over its background.
  void submit(SDL_Renderer* target, const PixelArea& area) const;

  std::span<const Run> runs() const { return runs_; }
  std::span<const Vertex> vertices() const { return vertices_; }
  /// They count from the first vertex of their run.
  std::span<const int> indices() const { return indices_; }

private:
  void add(const Material& material, std::span<const Vertex> corners, std::span<const int> order);

  Pixel background_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
};

} // namespace brixo
