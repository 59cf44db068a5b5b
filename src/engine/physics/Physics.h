#pragma once

#include <cstdint>
#include <vector>

#include "base/Service.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Roster.h"

namespace brixo {

class Area;

/// Finds areas and raises their triggers. It reads the nodes as they stand, so a query sees a move at once.
/// `layers` has one bit for each layer that counts.
class Physics {
public:
  static constexpr uint32_t allLayers = ~0u;

  /// Each area that the shape touches, once, in the order of their creation.
  std::vector<Ref<Area>> overlapping(const Shape& shape, uint32_t layers = allLayers) const;
  /// What a ray into the screen through a point of the world hits first: the area with the least z.
  Ref<Area> areaAt(Vec2 point, uint32_t layers = allLayers) const;

  /// The engine calls this once a frame.
  void update();

private:
  friend class Area;
  struct Placed;
  struct Entry;

  void add(Area& area);
  void remove(Area& area);
  static void findEntries(Area& trigger, const std::vector<Placed>& bodies, std::vector<Entry>& entries);

  Provided<Physics> provided_{*this};
  Roster<Area> areas_;
  uint64_t lastStay_ = 0;
};

inline Physics& physics() { return service<Physics>(); }

} // namespace brixo
