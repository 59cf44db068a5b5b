/*
 * Plays a tower level by waiting for calm, asking `TowerPuzzle` for the rooms and dragging the
 * hero to the first one. `act` counts calm calls and makes a move only after enough of them in a
 * row. Each move is planned anew from the current level and the hero's health, so no plan is
 * carried over.
 */
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleTower.h"
#include "game/tower/ui/XTLoseUI.h"
#include "game/tower/ui/XTUIManager.h"
#include "game/tower/ui/XTWinUI.h"
#include "playtest/Autoplayer.h"
#include "playtest/TowerPuzzle.h"

namespace brixo::playtest {

namespace {

using namespace Treasure;

/// Works out the order of the rooms, and drags the hero through them.
class TowerAutoplayer : public Autoplayer {
public:
  explicit TowerAutoplayer(Ref<TreasureAdventure> game) : game_(game) {}

private:
  /// Long enough for the rooms and the camera to come to rest.
  static constexpr int settlingFrames = 50;
  static constexpr int dragFrames = 12;

  bool isDone() const override {
    return !game_ || game_->uiManager->winUI->isRunning() || game_->uiManager->loseUI->isRunning();
  }

  void act(Session& session) override {
    // One busy moment starts the count again, and so does each move, so that its effects can
    // settle before the next plan.
    calmFrames_ = isCalm() ? calmFrames_ + 1 : 0;
    if (calmFrames_ < settlingFrames) return;
    calmFrames_ = 0;
    const TowerPuzzle puzzle(*game_->currentLevel, game_->raida->healthPoint());
    // A level that is past saving is played to its end all the same.
    const auto rooms = puzzle.solution().value_or(puzzle.choices());
    if (!rooms.empty()) drag(session, rooms.front()->node());
  }

  bool isCalm() const {
    // The rooms are looked at only once the game allows dragging.
    if (!game_->canDrag()) return false;
    return std::ranges::none_of(game_->currentLevel->target->castleRooms,
                                [](const auto& room) { return room->isBusy(); });
  }

  void drag(Session& session, const Node& room) const {
    const Camera& camera = *game_->cameraHandle->mainCamera;
    const Vec2 from = camera.worldToScreen(game_->raida->node().position().xy() + Vec2{0, 0.3f});
    const Vec2 to = camera.worldToScreen(room.position().xy());
    session.pointer().press(from);
    // Thirteen moves, from 0/12 to 12/12, start exactly on the hero and end exactly on the room.
    // The frames run in here, so `act` returns only when the drag is over.
    for (int frame = 0; frame <= dragFrames; ++frame) {
      session.pointer().move(mix(from, to, static_cast<float>(frame) / dragFrames));
      session.frame();
    }
    // No frame follows, so the app sees the release in the next frame that the caller runs.
    session.pointer().release();
  }

  Ref<TreasureAdventure> game_;
  int calmFrames_ = 0;
};

// Initialising this constant is what registers the player; its value is not used. The factory
// declines with null unless the skill is `Competent` and a tower game is running.
[[maybe_unused]] const bool registered = Autoplayer::add([](Session&, Skill skill) -> std::unique_ptr<Autoplayer> {
  if (skill != Skill::Competent) return nullptr;
  const auto game = scene().find<TreasureAdventure>();
  return game && game->isRunning() ? std::make_unique<TowerAutoplayer>(game) : nullptr;
});

} // namespace

} // namespace brixo::playtest
