/*
 * Shows a message line, fades it out and keeps it clear of reachable buttons. `say` sets the text,
 * starts the delayed fade that ends in hiding the node, and places the line at once. While the
 * node is shown, each late update runs `settle` again, so the line slides away when the buttons on
 * the screen change.
 */
#include "sdk/shell/SaveNotice.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Ui.h"

namespace brixo {
namespace {

/// Long enough to read twice.
constexpr float shownSeconds = 6, fadeSeconds = 0.6f, moveSeconds = 0.25f;

} // namespace

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::say(std::string text) {
  // The earlier fade ends before the node is shown and made opaque, so nothing it does on ending
  // can undo those steps.
  fade_.finish();
  line->text = std::move(text);
  node().show();
  Group& group = node().get<Group>();
  group.alpha = 1;
  fade_ = group.fadeTo(0, fadeSeconds).delay(shownSeconds).unscaled().then(this, [this] { node().hide(); });
  // The new text must be laid out before `settle` measures the line.
  ui().layOut();
  settle(false);
}

void SaveNotice::onLateUpdate() {
  if (node().isShownInScene()) settle(true);
}

void SaveNotice::settle(bool slides) {
  Box& box = line->node().get<Box>();
  const std::optional<Rect> now = ui().screenArea(line->node());
  const Ref<Canvas> canvas = Canvas::around(node());
  if (places.empty() || !now || !canvas) return;
  const float from = box.position().y;
  // `places` are positive depths, box positions negative heights: from -40, place 100 is tested 60
  // units lower, scaled to the screen.
  const auto free = [&](float place) { return !coversAButton(now->moved({0, (-place - from) * canvas->scale()})); };
  const auto found = std::ranges::find_if(places, free);
  // With no free place, the first one is used.
  const float place = -(found == places.end() ? places.front() : *found);
  if (place == from || (move_.isRunning() && place == moveTarget_)) return;
  move_.stop();
  moveTarget_ = place;
  if (slides) {
    move_ = box.slideTo({0, place}, moveSeconds).ease(Ease::QuadOut).unscaled();
  } else {
    box.setPosition({0, place});
  }
}

bool SaveNotice::coversAButton(const Rect& area) {
  return std::ranges::any_of(ui().reachableButtons(), [&](const Ref<Button>& button) {
    const std::optional<Rect> its = ui().screenArea(button->node());
    return its && its->overlaps(area);
  });
}

} // namespace brixo
