#pragma once

#include "engine/ui/Joystick.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/screen/IngameScreen.h"
#include "game/arena/team/PlayerController.h"
#include "playtest/Autoplayer.h"

namespace brixo::playtest {

/// What every player of the arena does with its thumb: it holds the stick down and leans it the way it wants to go.
class ArenaPlayer : public Autoplayer {
protected:
  /// A match is on screen.
  static bool isOnScreen() { return scene().find<ZAV::IngameScreen>() != nullptr; }

  bool isDone() const override { return !screen_->node().isShown() || screen_->node().findBelow<ZAV::OfferUI>(); }

  /// Leans the stick that way, pressing it first.
  void lean(Session& session, Vec2 heading) const;
  /// Lifts the thumb: the team stands.
  static void letGo(Session& session);

  Ref<ZAV::IngameScreen> screen_ = ZAV::IngameScreen::inScene();
  Ref<Joystick> stick_ = screen_->node().findBelow<Joystick>();
  const ZAV::LevelController& level_ = *ZAV::LevelController::Instance();
  ZAV::Controller& me_ = *level_.playerController;
};

} // namespace brixo::playtest
