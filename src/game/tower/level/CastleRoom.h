#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/render/Sprite.h"

namespace brixo::Treasure {

class CastleTower;
class InteractObject;
class KeyItem;
class Raida;
class TreasureAdventure;

/// A room, and the queue of what the hero meets in it.
class CastleRoom : public Component {
public:
  /// How far its floor lies below its middle.
  static constexpr float floorDepth = 0.465f;

  /// The key that opens it, for as long as it is locked.
  Ref<KeyItem> key;
  /// It is in play.
  bool isActive = false;
  /// The contents below its node, in the order in which they run.
  std::vector<Ref<InteractObject>> interactObjects;
  int queueIndex = 0;

  static constexpr auto fields() {
    return Fields{FIELD(spriteRenderer),  FIELD(key),        FIELD(lockObj), FIELD(posLock),
                  FIELD(interactObjects), FIELD(castleTower)};
  }

  void Initialize(TreasureAdventure& adventure, CastleTower& tower);
  /// The hero may be dropped into it.
  bool IsValid() const;
  /// Used up, unlocked, and left by the hero.
  bool IsEmptyRoom() const;
  /// One of its contents has begun and not completed.
  bool isBusy() const { return busy_; }

  void Hover();
  void HighLight();
  void RoomSelected();

  void HeroEnterRoom(Raida& raida);
  void CheckQueue(Raida& raida);
  void UnlockRoom(KeyItem& keyItem);
  void OnClearRoom();
  /// Whoever the hero rescued here moves on into `shelter` as this room goes, and goes on dancing there.
  void rehouseRescued(CastleRoom& shelter);

private:
  void onDisable() override;
  void placeContents();
  bool hasQueued() const { return queueIndex < std::ssize(interactObjects); }
  void runNext(Raida& raida);

  Ref<Sprite> spriteRenderer;
  Ref<Node> lockObj, posLock;
  Ref<TreasureAdventure> manager;
  Ref<CastleTower> castleTower;
  Subscription dragged_, dropped_;
  bool busy_ = false;
};

} // namespace brixo::Treasure
