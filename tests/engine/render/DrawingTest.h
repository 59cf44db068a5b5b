#pragma once

#include <ostream>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/window/Display.h"
#include "support/EngineTest.h"

namespace brixo {

inline void PrintTo(Pixel p, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", p.r, p.g, p.b, p.a);
}

/// Draws real frames on a screen of 100 x 200.
class DrawingTest : public EngineTest {
protected:
  static constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  static constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};

  DrawingTest() {
    service<Display>().width = 100;
    service<Display>().height = 200;
  }

  static Color colorOf(Pixel p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }

  /// 20 x 20: red on the left, blue on the right, and a green square in the top left corner.
  static Picture flag(std::string_view attributes = "") {
    return Picture::fromSvg(fmt::format(R"(<svg width="20" height="20" {}><rect width="10" height="20" fill="#f00"/>
        <rect x="10" width="10" height="20" fill="#00f"/><rect width="5" height="5" fill="#0f0"/></svg>)",
                                        attributes));
  }

  void shoot() { screen = renderer().capture(); }

  /// Draws on black.
  void paint(const std::function<void(Painter&)>& drawing) {
    const Subscription overlay = renderer().overlays.subscribe([&](Painter& painter) {
      painter.fill(service<Display>().area(), palette::black);
      drawing(painter);
    });
    shoot();
  }

  /// From the bottom left.
  Pixel at(int x, int y) const { return screen.at(x, screen.height - 1 - y); }
  long countOf(Pixel color) const { return std::ranges::count(screen.pixels, color); }

  Bitmap screen;
};

} // namespace brixo
