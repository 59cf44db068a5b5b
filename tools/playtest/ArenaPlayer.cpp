#include "playtest/ArenaPlayer.h"

#include "engine/window/Display.h"

namespace brixo::playtest {

void ArenaPlayer::lean(Session& session, Vec2 heading) const {
  const Vec2 thumb = service<Display>().size() * Vec2{0.5f, 0.45f};
  if (stick_->isHeld()) return session.pointer().move(thumb + heading * thumb.x / 4);
  // A press that a transition has swallowed is tried again.
  session.pointer().pointerHeld() ? session.pointer().release() : session.pointer().press(thumb);
}

void ArenaPlayer::letGo(Session& session) {
  if (session.pointer().pointerHeld()) session.pointer().release();
}

} // namespace brixo::playtest
