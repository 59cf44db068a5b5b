#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Event.h"
#include "base/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Surround.h"

namespace brixo {

class Batch;
class Frame;
class Painter;
class Window;

/// Draws frames: the cameras by depth, then the overlays. Until the first frame is drawn it costs nothing.
class Renderer {
public:
  Renderer();
  ~Renderer();

  /// Called after the cameras, with a painter in screen pixels. The canvases draw here.
  Event<Painter&> overlays;
  /// What the window shows around the picture, where its shape leaves room.
  Surround surround;

  /// From now on frames go to a window on the desktop, which lives as long as the renderer; until then they are drawn
  /// off screen. Throws if it cannot open.
  Window& openWindow(const std::string& title);

  /// From now on frames drawn off screen go to a window of this size, which frames the picture as a desktop window
  /// does, and the display becomes that picture. Until then they fill a surface of the display's size.
  void frameOffScreen(int width, int height);
  /// Where the picture lies in the window that frames go to, or will go to: for tools that count in its pixels.
  Frame frame() const;

  /// Draws the scene as it stands and shows it.
  void draw();
  /// Draws the scene as it stands and reads the whole window back.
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
  std::optional<std::pair<int, int>> offScreenSize_;
};

inline Renderer& renderer() { return service<Renderer>(); }

} // namespace brixo
