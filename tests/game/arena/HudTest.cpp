#include "ArenaTest.h"
#include "engine/ui/Ui.h"
#include "playtest/Name.h"

namespace brixo::ZAV {
namespace {

using Hud = ArenaTest;

Rect areaOf(std::string_view name) {
  const Ref<Node> node = playtest::Name(std::string(name)).find();
  if (!node) throw std::runtime_error(fmt::format("{} is missing", name));
  const std::optional<Rect> area = ui().screenArea(*node);
  if (!area) throw std::runtime_error(fmt::format("{} is not on screen", name));
  return *area;
}

TEST_F(Hud, ItsPanelsHideTheWorldUnderThem) {
  beginLevel(1);
  for (const std::string_view panel : {"IngameScreen.leaderBoard", "IngameScreen.enemyCounterText"}) {
    const Rect area = areaOf(panel);
    for (const Vec2 point : {area.centre(), area.centre() + Vec2{area.width / 4, area.height / 4}}) {
      EXPECT_TRUE(ui().hides(point)) << panel;
    }
  }
}

} // namespace
} // namespace brixo::ZAV
