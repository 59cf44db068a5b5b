#pragma once

#include <optional>
#include <string>

#include "base/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slab.h"
#include "engine/ui/Ui.h"
#include "playtest/Name.h"

namespace brixo {

/// What a node and the shown nodes below it draw on the screen, in its pixels with y up; empty when nothing shows.
inline Rect drawnArea(const Node& node) {
  std::optional<Rect> whole;
  const auto add = [&](const Node& part) {
    const std::optional<Rect> area = part.isShownInScene() ? ui().screenArea(part) : std::nullopt;
    if (area && area->width > 0 && area->height > 0) whole = whole ? whole->joined(*area) : *area;
  };
  for (const auto& image : node.allBelow<Image>()) add(image->node());
  for (const auto& label : node.allBelow<Label>()) add(label->node());
  for (const auto& slab : node.allBelow<Slab>()) add(slab->node());
  return whole.value_or(Rect{});
}

inline Rect drawnArea(const std::string& name) { return drawnArea(*playtest::Name(name).find()); }

} // namespace brixo
