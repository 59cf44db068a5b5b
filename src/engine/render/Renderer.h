#pragma once

#include <filesystem>
#include <memory>

#include "base/Event.h"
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

  /// Frames go to this window, which must outlive the renderer. Without one they are drawn off screen.
  void showIn(Window& window);

  /// Draws the scene as it stands and shows it.
  void draw();
  /// Draws the scene as it stands and reads the screen back.
  Bitmap capture();
  /// Writes `capture` as a PNG file. Throws if it cannot.
  void screenshot(const std::filesystem::path& file);

  /// Of the last frame drawn.
  int drawCalls() const;
  /// The triangles of the last frame, for benchmarks.
  const Batch& batch();

private:
  struct Device;

  Device& device();
  void paintFrame();

  Window* window_ = nullptr;
  std::unique_ptr<Device> device_;
};

} // namespace brixo
