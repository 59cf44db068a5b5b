// A crowd of animating figures: a whole frame of the engine against one bare call with the same triangles.
// Usage: bench_figures [SCREENSHOT.png]. Exits with 1 when it misses a limit.

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/App.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/animation/Figure.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/window/Window.h"

namespace brixo {
namespace {

// Placement, skin and clip vary across this crowd, but the step per frame and the seed are fixed,
// so runs can be compared.
constexpr int figureCount = 500;
constexpr int warmUpFrames = 60, measuredFrames = 300;
constexpr int mostDrawCalls = 10;
constexpr double worstRatio = 1.5;

/// Wanders in a small circle, so that placements and the order change in every frame.
class Wanderer : public Component {
  // Turns 90 degrees and moves one unit a second, so a full circle takes 4 seconds and is about
  // 1.3 units across. In a frame of 1/60 second that is a turn of 1.5 degrees.
  void onUpdate() override { node().moveBy(Vec2::atAngle(heading_ += 90 * frameTime()) * frameTime()); }

  float heading_ = rng().range(0.f, 360.f);
};

void addFigure(const Rect& field) {
  static constexpr const char* skins[] = {"Recruit", "Scout", "Soldier", "Viking", "Knight", "King"};
  // "Run" stands twice to double its share of the picks.
  static constexpr const char* clips[] = {"Run", "Run", "Idle", "Attack"};
  static constexpr Color tints[] = {palette::player, palette::danger, palette::magic, palette::warm, palette::yes};
  Node& node = scene().createNode("Figure");
  // Braces evaluate from left to right, so x is drawn before y under any compiler.
  node.setPosition({rng().range(field.x, field.right()), rng().range(field.y, field.top())});
  node.setLocalScale(1.6f);
  node.hide();
  node.add<Wanderer>();
  Figure& figure = node.add<Figure>();
  // Rig and tint are set while the node is hidden; skin and clip follow once it is shown.
  figure.rig = Rig::load("Kit/Figure");
  figure.tint = rng().pick(tints);
  node.show();
  figure.wear({rng().pick(skins)});
  figure.play(0, rng().pick(clips), {.loop = true});
}

void buildCrowd() {
  // Places, headings, tints, skins and clips all come from this generator, so it is seeded before
  // the first figure is made.
  rng().seed(1);
  Camera& camera = scene().createNode("Camera").add<Camera>();
  camera.size = 18;
  camera.background = palette::grass;
  // The margin of 3 is wider than a wanderer's whole circle.
  for (int i = 0; i < figureCount; ++i) addFigure(camera.view().grown(-3));
}

double millisecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Draws the last frame's triangles again, in one call.
double timeBareCall() {
  const Batch& batch = renderer().batch();
  // A run's indices count from its own first vertex, so one call over the whole vertex array needs
  // them shifted: index 2 of a run that starts at vertex 400 becomes 402. The list is built before
  // the clock starts.
  std::vector<int> indices;
  for (const Batch::Run& run : batch.runs()) {
    for (const int index : batch.indices().subspan(run.firstIndex, run.indexCount)) {
      indices.push_back(static_cast<int>(run.firstVertex) + index);
    }
  }
  Window& window = renderer().window();
  return millisecondsOf([&] {
    SDL_RenderClear(window.target());
    // One call takes one texture, so the first run's serves all triangles; there must be at least
    // one run.
    SDL_RenderGeometry(window.target(), batch.runs().front().material.texture,
                       reinterpret_cast<const SDL_Vertex*>(batch.vertices().data()),
                       static_cast<int>(batch.vertices().size()), indices.data(), static_cast<int>(indices.size()));
    window.present();
  });
}

// Sorts its own copy. Of 300 times it gives the one at index 150, the upper of the middle two. The
// list must not be empty.
double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

/// The two take turns, so that a busy machine slows both alike.
bool measure() {
  std::vector<double> whole, bare;
  int drawCalls = 0;
  for (int frame = -warmUpFrames; frame < measuredFrames; ++frame) {
    const double time = millisecondsOf([] {
      engine().frame(1.f / 60);
      renderer().draw();
    });
    // Keeps the worst frame, and counts the warm-up frames too, which the timing below leaves out.
    drawCalls = std::max(drawCalls, renderer().drawCalls());
    if (frame < 0) continue;
    whole.push_back(time);
    bare.push_back(timeBareCall());
  }
  const double ratio = median(whole) / median(bare);
  fmt::print("{} figures, {} quads, {} draw calls (limit {})\n", figureCount, renderer().batch().vertices().size() / 4,
             drawCalls, mostDrawCalls);
  fmt::print("frame {:.2f} ms, bare call {:.2f} ms, ratio {:.2f} (limit {})\n", median(whole), median(bare), ratio,
             worstRatio);
  return drawCalls <= mostDrawCalls && ratio <= worstRatio;
}

} // namespace
} // namespace brixo

int main(int count, char** words) {
  using namespace brixo;
  // Declared before the engine, so that the folder outlives it.
  const TemporaryFolder data;
  Engine engine({.contentFolders = {App::contentFolder()}, .dataFolder = data.path()});
  buildCrowd();
  const bool holds = measure();
  if (count > 1) renderer().screenshot(words[1]);
  return holds ? 0 : 1;
}
