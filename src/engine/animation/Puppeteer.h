#pragma once

#include <vector>

#include "engine/animation/Performer.h"
#include "engine/scene/Component.h"

namespace brixo {

/// Plays clips on plain nodes, for popups and props. Its rig lists them as "nodes": "self" and paths below it.
/// Clips move, turn and scale a node from where it rests, and set the alpha of its Group or Sprite and the picture of
/// its Image or Sprite.
class Puppeteer : public Component, public Performer {
public:
  static constexpr auto fields() { return Performer::fields(); }

  void checkFields() const override;

protected:
  void onEnable() override { joinStage(); }
  void onDisable() override { leaveStage(); }
  void onPoseChanged() override;

private:
  /// A node, how it rests, and what the clips have done to it.
  struct Puppet {
    Ref<Node> node;
    Vec3 restScale;
    Picture restPicture;
    BonePose moved;
    PartPose shown;

    void move(const BonePose& pose);
    void show(const PartPose& pose);
  };

  Node& nodeAt(const std::string& path) const;
  void takeStrings();

  std::vector<Puppet> puppets_;
};

} // namespace brixo
