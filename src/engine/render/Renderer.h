#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Service.h"
#include "engine/render/Bitmap.h"

namespace brixo {

class Batch;
class Painter;
class Window;

/// Draws frames: the cameras by depth, then the overlays. Until the first frame is drawn it costs nothing.
class Renderer {
public:
  Renderer();
  ~Renderer();

  /// Called after the cameras, with a painter in screen pixels. The canvases draw here.
  Event<Painter&> overlays;

  /// From now on frames go to a window on the desktop, which lives as long as the renderer; until then they are drawn
  /// off screen. Throws if it cannot open.
  Window& openWindow(const std::string& title);

  /// Draws the scene as it stands and shows it.
  void draw();
  /// Draws the scene as it stands and reads the screen back.
  Bitmap capture();
  /// Writes `capture` as a PNG file. Throws if it cannot.
  void screenshot(const std::filesystem::path& file);

  /// Of the last frame drawn.
  int drawCalls() const;
  /// The triangles of the last frame and where they went, for benchmarks.
  const Batch& batch();
  Window& window();

private:
  struct Device;

  Device& device();
  void paintFrame();

  Provided<Renderer> provided_{*this};
  std::unique_ptr<Device> device_;
};

inline Renderer& renderer() { return service<Renderer>(); }

} // namespace brixo
