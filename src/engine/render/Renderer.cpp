#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Service.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldDrawing.h"
#include "engine/scene/Scene.h"
#include "engine/window/Display.h"
#include "engine/window/Window.h"

namespace brixo {
namespace {

constexpr Pixel ink{0x23, 0x20, 0x3a, 0xff};

std::uint32_t layersOf(const Camera& camera) {
  std::uint32_t mask = camera.layers.empty() ? ~0u : 0u;
  for (const int layer : camera.layers) mask |= layerBit(layer);
  return mask;
}

void paintView(Painter& painter, const Camera& camera) {
  const Painter::Scope scope(painter);
  painter.clip(camera.drawnArea());
  painter.fill(camera.drawnArea(), camera.background);
  painter.transform(camera.worldToScreen());
  drawWorld(painter, layersOf(camera));
}

} // namespace

struct Renderer::Device {
  explicit Device(const Window::Options& options) : window(service<Display>(), options), atlas(window.target()) {}

  Window window;
  Atlas atlas;
  Batch batch;
  /// What the last frame showed: the scene's revision and the cameras' sizes.
  std::uint64_t revision = 0;
  std::vector<float> views;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Window& Renderer::openWindow(const std::string& title) {
  device_.reset();
  device_ = std::make_unique<Device>(Window::Options{.title = title});
  return device_->window;
}

Renderer::Device& Renderer::device() {
  // A surface off screen cannot change its size.
  const PixelArea wanted{0, 0, service<Display>().width, service<Display>().height};
  if (device_ && device_->window.isOffScreen() && device_->window.picture() != wanted) device_.reset();
  if (!device_) device_ = std::make_unique<Device>(Window::Options{.offScreen = true});
  return *device_;
}

void Renderer::paintFrame() {
  Device& device = this->device();
  const auto paint = [&] {
    device.batch.restart(ink);
    Painter painter(device.batch, device.atlas, service<Display>().size());
    for (const Camera* camera : Camera::shown()) paintView(painter, *camera);
    overlays.raise(painter);
  };
  // A frame that may show much that is new, as the first of a mode does, is surveyed first, so that its new pictures
  // are rasterised side by side on the processor's cores.
  std::vector<float> views;
  for (const Camera* camera : Camera::shown()) views.push_back(camera->size);
  if (std::exchange(device.revision, scene().revision()) != scene().revision() ||
      std::exchange(device.views, views) != views) {
    device.atlas.beginSurvey();
    paint();
    device.atlas.endSurvey();
  }
  device.atlas.beginFrame();
  paint();
  if (device.atlas.hasSpilledOver()) device.atlas.beginFrame(), paint(); // on fresh pages: a page is a draw call
  device.batch.submit(device.window.target(), device.window.picture(), ink);
}

void Renderer::draw() {
  paintFrame();
  device_->window.present();
}

Bitmap Renderer::capture() {
  paintFrame();
  const PixelArea& picture = device_->window.picture();
  Bitmap screen(picture.width, picture.height);
  if (SDL_RenderReadPixels(device_->window.target(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(),
                           screen.width * static_cast<int>(sizeof(Pixel))) != 0) {
    throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
  }
  for (Pixel& pixel : screen.pixels) pixel.a = 255;
  return screen;
}

void Renderer::screenshot(const std::filesystem::path& file) {
  const std::string png = capture().encodePng();
  std::ofstream out(file, std::ios::binary);
  if (!(out << png).flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

int Renderer::drawCalls() const { return device_ ? static_cast<int>(device_->batch.runs().size()) : 0; }

const Batch& Renderer::batch() { return device().batch; }
Window& Renderer::window() { return device().window; }

} // namespace brixo
