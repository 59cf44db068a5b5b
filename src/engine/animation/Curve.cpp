/*
 * Reads curves from content and evaluates them at a share of the clip's length. fromContent brings
 * a number, a list of numbers and a list of explicit keys into one sorted list of keys. at() finds
 * the two keys around the share and mixes their values, with progress() bending the time between
 * them. The approach of the later key shapes the stretch that leads to it.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/content/ContentReader.h"

namespace brixo {
namespace {

constexpr std::pair<std::string_view, Curve::Approach> approaches[] = {{"linear", Curve::Approach::Linear},
                                                                       {"in", Curve::Approach::In},
                                                                       {"out", Curve::Approach::Out},
                                                                       {"step", Curve::Approach::Step}};

Curve::Approach readApproach(const ContentReader& reader) {
  for (const auto& [name, approach] : approaches) {
    if (name == reader.as<std::string>()) return approach;
  }
  reader.fail("must be linear, in, out or step");
}

Curve::Key readKey(const ContentReader& reader) {
  const auto items = reader.elements();
  if (items.size() != 2 && items.size() != 3) reader.fail("must be [share, value] or [share, value, approach]");
  return {readShare(items[0]), items[1].as<float>(),
          items.size() == 3 ? readApproach(items[2]) : Curve::Approach::Smooth};
}

// Maps time from 0 to 1 onto the share of the way covered. At 0.25, Smooth gives about 0.16,
// Linear 0.25, In 0.06 and Out 0.44. Step stays at 0, so the old value holds until at() reaches
// the next key.
float progress(Curve::Approach approach, float time) {
  switch (approach) {
    case Curve::Approach::Smooth: return time * time * (3 - 2 * time);
    case Curve::Approach::Linear: return time;
    case Curve::Approach::In: return time * time;
    case Curve::Approach::Out: return time * (2 - time);
    case Curve::Approach::Step: break;
  }
  return 0;
}

} // namespace

float readShare(const ContentReader& reader) {
  const auto share = reader.as<float>();
  if (share < 0 || share > 1) reader.fail("must be a share of the clip's length, from 0 to 1");
  return share;
}

Curve Curve::fromContent(const ContentReader& reader) {
  const auto items = reader.isNumber() ? std::vector{reader} : reader.elements();
  if (items.empty()) reader.fail("must have a key");
  // Three items lie at 0, 0.5 and 1. The lower limit of 1 avoids dividing by zero for a single
  // item.
  const float spacing = 1 / std::max(static_cast<float>(items.size() - 1), 1.0f);
  Curve curve;
  for (const ContentReader& item : items) {
    // The place in the list decides the share even in a mixed list: 1, [0.3, 2], 5 has its keys at
    // 0, 0.3 and 1.
    const float evenShare = spacing * static_cast<float>(curve.keys_.size());
    curve.keys_.push_back(item.isNumber() ? Key{evenShare, item.as<float>()} : readKey(item));
  }
  if (!std::ranges::is_sorted(curve.keys_, {}, &Key::share)) reader.fail("the keys must be in order of time");
  return curve;
}

float Curve::at(float share) const {
  // Finds the first key strictly after the share. Of several keys at one share the last therefore
  // counts, which makes a jump, and the division below never has a zero span.
  const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.share > share; });
  // Before the first key its value already holds, just as the last value holds after the end.
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end()) return last.value;
  return mix(last.value, next->value, progress(next->approach, (share - last.share) / (next->share - last.share)));
}

} // namespace brixo
