/*
 * Builds a banner on its own persistent canvas, lays it out by edge, size and offset, and passes
 * its clicks on. It starts hidden, and its creator shows it; either callback may stay unset.
 */
#include "sandbox/ads/SandboxBanner.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"

namespace brixo {

REGISTER_COMPONENT(SandboxBanner);

SandboxBanner& SandboxBanner::create(const AdSpot& spot) {
  Node& canvas = brixo::create("Sandbox/Banner");
  canvas.keepAcrossScenes();
  SandboxBanner& banner = *canvas.findBelow<SandboxBanner>();
  banner.heading->text = spot.heading();
  banner.details->text = spot.details();
  banner.node().hide();
  return banner;
}

void SandboxBanner::onCreate() {
  clickBtn->onClick([this] {
    if (onClicked) onClicked();
  });
  closeBtn->onClick([this] {
    node().hide();
    if (onClosed) onClosed();
  });
}

void SandboxBanner::remove() {
  node().hide();
  node().parent()->destroy();
}

void SandboxBanner::setLook(const Look& look) {
  const float height = look.edge == Edge::Top ? 1 : look.edge == Edge::Center ? 0.5f : 0;
  // A spanning banner stretches its anchors from 0 to 1 across the canvas, and its own width of 0
  // then adds nothing to that.
  const bool spans = look.size.x <= 0 || look.size.x >= Canvas::around(node())->size().x;
  Box& box = node().get<Box>();
  box.anchor = {{spans ? 0 : 0.5f, height}, {spans ? 1 : 0.5f, height}};
  box.pivot = {0.5f, height};
  box.size = {spans ? 0 : look.size.x, look.size.y};
  box.followAnchor();
  box.setPosition(look.offset);
  // The poster needs two strips of height, 320 units; a plain strip of 160 goes without.
  poster->setShown(look.size.y >= 2 * stripHeight);
  closeBtn->node().setShown(look.isClosable);
}

Rect SandboxBanner::screenArea() const {
  // The area is local to the node, so both corners are converted before they make a rectangle.
  const Rect area = Box::areaOf(node());
  const Vec3 min = node().toWorld({area.x, area.y, 0}), max = node().toWorld({area.right(), area.top(), 0});
  return Rect::between({min.x, min.y}, {max.x, max.y});
}

} // namespace brixo
