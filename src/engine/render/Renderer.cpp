#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/format.h>
#include <algorithm>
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
#include "engine/window/Frame.h"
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
  ~Device() {
    if (backdrop) SDL_DestroyTexture(backdrop);
  }

  /// Keeps what `around` holds, until the window changes its shape.
  void keepSurround(const Frame& frame);
  void showSurround() const;

  Window window;
  /// The surround as it was last painted, for the frame it was painted for; none when it could not be kept.
  SDL_Texture* backdrop = nullptr;
  std::optional<Frame> backdropFrame;
  Atlas atlas;
  /// What lies around the picture, drawn first; then the picture.
  Batch around, batch;
  /// What the last frame showed: the scene's revision and the cameras' sizes.
  std::uint64_t revision = 0;
  std::vector<float> views;
};

void Renderer::Device::keepSurround(const Frame& frame) {
  backdropFrame = frame;
  SDL_Renderer* target = window.target();
  if (backdrop) SDL_DestroyTexture(backdrop);
  backdrop = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, frame.windowWidth(),
                               frame.windowHeight());
  // Without a texture to draw into, the surround is drawn afresh every frame.
  if (backdrop && SDL_SetRenderTarget(target, backdrop) == 0) {
    around.submit(target, {0, 0, frame.windowWidth(), frame.windowHeight()});
    SDL_SetRenderTarget(target, nullptr);
    SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
  } else if (backdrop) {
    SDL_DestroyTexture(std::exchange(backdrop, nullptr));
  }
}

void Renderer::Device::showSurround() const {
  SDL_Renderer* target = window.target();
  if (!backdrop) return around.submit(target, {0, 0, backdropFrame->windowWidth(), backdropFrame->windowHeight()});
  SDL_RenderSetViewport(target, nullptr);
  SDL_RenderSetClipRect(target, nullptr);
  for (const PixelArea& margin : backdropFrame->margins()) {
    const SDL_Rect strip{margin.x, margin.y, margin.width, margin.height};
    if (!SDL_RectEmpty(&strip)) SDL_RenderCopy(target, backdrop, &strip, &strip);
  }
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Window& Renderer::openWindow(const std::string& title) {
  device_.reset();
  device_ = std::make_unique<Device>(Window::Options{.title = title});
  return device_->window;
}

void Renderer::frameOffScreen(int width, int height) {
  offScreenSize_.emplace(width, height);
  const PixelArea picture = frame().picture();
  service<Display>().width = picture.width;
  service<Display>().height = picture.height;
}

Frame Renderer::frame() const {
  if (device_ && !device_->window.isOffScreen()) return device_->window.frame();
  if (offScreenSize_) return Frame::within(offScreenSize_->first, offScreenSize_->second);
  return Frame::whole(service<Display>().width, service<Display>().height);
}

Renderer::Device& Renderer::device() {
  // A surface off screen cannot change its size.
  if (device_ && device_->window.isOffScreen() && device_->window.frame() != frame()) device_.reset();
  if (!device_) {
    const auto [width, height] = offScreenSize_.value_or(std::pair(0, 0));
    device_ = std::make_unique<Device>(Window::Options{.offScreen = true, .width = width, .height = height});
  }
  return *device_;
}

void Renderer::paintFrame() {
  Device& device = this->device();
  const Frame& frame = device.window.frame();
  const bool framed = !frame.fillsWindow();
  const bool repaintsSurround = framed && (!device.backdrop || device.backdropFrame != frame);
  const auto paint = [&] {
    if (repaintsSurround) {
      device.around.restart(ink);
      Painter painter(device.around, device.atlas,
                      {static_cast<float>(frame.windowWidth()), static_cast<float>(frame.windowHeight())});
      surround.paint(painter, frame);
    }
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
  if (repaintsSurround) device.keepSurround(frame);
  if (framed) device.showSurround();
  device.batch.submit(device.window.target(), frame.picture());
}

void Renderer::draw() {
  paintFrame();
  device_->window.present();
}

Bitmap Renderer::capture() {
  paintFrame();
  const Frame& frame = device_->window.frame();
  Bitmap screen(frame.windowWidth(), frame.windowHeight());
  SDL_RenderSetViewport(device_->window.target(), nullptr); // which the pixels read count from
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

int Renderer::drawCalls() const {
  if (!device_) return 0;
  const bool framed = !device_->window.frame().fillsWindow();
  // A kept surround is one copy for each strip beside the picture.
  const auto strips = [&] {
    return std::ranges::count_if(device_->backdropFrame->margins(),
                                 [](const PixelArea& strip) { return strip.width > 0 && strip.height > 0; });
  };
  const auto surroundCalls = !framed ? 0 : device_->backdrop ? strips() : std::ssize(device_->around.runs());
  return static_cast<int>(std::ssize(device_->batch.runs()) + surroundCalls);
}

const Batch& Renderer::batch() { return device().batch; }
Window& Renderer::window() { return device().window; }

} // namespace brixo
