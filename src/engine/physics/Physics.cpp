/*
 * Keeps a roster of the enabled areas and answers queries by testing each of them against a shape.
 * Once a frame, update sorts them into triggers and others, compares each pair, and raises onEnter
 * for the pairs that were not together at the last update. Stay numbers, not pointers, tell
 * whether an area is still on the same visit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/physics/Area.h"

namespace brixo {

struct Physics::Placed {
  Area* area;
  Shape shape;
  Rect bounds;
};

struct Physics::Entry {
  Ref<Area> trigger, visitor;
  uint64_t triggerStay, visitorStay;
};

std::vector<Ref<Area>> Physics::overlapping(const Shape& shape, uint32_t layers) const {
  std::vector<Ref<Area>> found;
  areas_.forEach([&](Area& area) {
    if ((layers >> area.node().layer & 1) && area.shape().overlaps(shape)) found.emplace_back(area);
  });
  return found;
}

Ref<Area> Physics::areaAt(Vec2 point, uint32_t layers) const {
  const auto hits = overlapping(Shape::point(point), layers);
  const auto nearest =
      std::ranges::min_element(hits, {}, [](const Ref<Area>& hit) { return hit->node().position().z; });
  // Among areas with the same z, the first in roster order wins.
  return nearest == hits.end() ? nullptr : *nearest;
}

void Physics::update() {
  std::vector<Area*> triggers, others;
  areas_.forEach([&](Area& area) { (area.trigger ? triggers : others).push_back(&area); });
  if (triggers.empty()) return;
  std::vector<Placed> bodies;
  bodies.reserve(others.size());
  for (Area* area : others) bodies.push_back({area, area->shape(), area->bounds()});

  // Subscribers may move, hide and destroy areas, so all entries are found before the first is raised.
  std::vector<Entry> entries;
  for (Area* trigger : triggers) findEntries(*trigger, bodies, entries);
  const auto stays = [](const Ref<Area>& area, uint64_t stay) { return area && area->stay_ == stay; };
  for (const Entry& entry : entries) {
    // An earlier subscriber may have destroyed either area or switched it off, perhaps on again,
    // which changes its stay number. Such an entry is dropped.
    if (!stays(entry.trigger, entry.triggerStay) || !stays(entry.visitor, entry.visitorStay)) continue;
    runGuarded([&] { entry.trigger->onEnter.raise(*entry.visitor); });
  }
}

void Physics::findEntries(Area& trigger, const std::vector<Placed>& bodies, std::vector<Entry>& entries) {
  const Shape shape = trigger.shape();
  const Rect bounds = shape.bounds();
  // The list is rebuilt from nothing, so an area that has left is forgotten and counts as new when
  // it returns. With 4 and 7 inside before and 7 and 9 now, only 9 enters.
  const std::vector<uint64_t> before = std::exchange(trigger.staysInside_, {});
  for (const Placed& body : bodies) {
    if (!bounds.overlaps(body.bounds) || !shape.overlaps(body.shape)) continue;
    const uint64_t stay = body.area->stay_;
    trigger.staysInside_.push_back(stay);
    if (std::ranges::find(before, stay) == before.end()) entries.push_back({trigger, body.area, trigger.stay_, stay});
  }
}

void Physics::add(Area& area) {
  areas_.join(area.seat_, area);
  // Counting starts at 1, which leaves 0 to mean switched off.
  area.stay_ = ++lastStay_;
}

void Physics::remove(Area& area) {
  areas_.leave(area.seat_);
  area.stay_ = 0;
  area.staysInside_.clear();
}

} // namespace brixo
