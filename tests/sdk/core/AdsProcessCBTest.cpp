/*
 * Checks the queue that runs posted actions during scene updates: their order, their delays, a
 * throwing action, posts from another thread and the end of the queue. The fixture stops the wall
 * clock, so a delay passes only when a test moves it, and each action adds its letter to ran.
 */
#include <thread>

#include "engine/time/WallClock.h"
#include "sdk/core/AdsProcessCB.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

class AdsProcessCBTest : public EngineTest {
protected:
  AdsProcessCBTest() { wallClock().set(1'800'000'000'000); }
  void post(char name, float seconds = 0) {
    AdsProcessCB::Instance().Enqueue([this, name] { ran += name; }, seconds);
  }

  Node& host = build(R"({"AdsProcessCB": {}})");
  std::string ran;
};

TEST_F(AdsProcessCBTest, RunsDueEntriesInPostingOrderAndTheirFollowersInTheSamePass) {
  post('a', 2);
  AdsProcessCB::Instance().Enqueue([this] { post('e'); });
  // Half a millisecond already counts as due. Entry a stays queued as the clock stands still, and
  // e comes last because it is posted only during the pass.
  post('b', 0.0005f);
  AdsProcessCB::Instance().Enqueue({});
  post('c', -1);
  runFrames();
  EXPECT_EQ(ran, "bce");
}

TEST_F(AdsProcessCBTest, DelaysByTheWallClockEvenInAFrozenGame) {
  frameClock().timeScale = 0;
  // 2.1f lies slightly below 2.1, so cutting 2099.9999 milliseconds down would run the action one
  // millisecond early.
  post('a', 2.1f);
  const auto runAfter = [](int millis) {
    wallClock().set(1'800'000'000'000 + millis);
    scene().update();
  };
  runAfter(2099);
  EXPECT_EQ(ran, "");
  runAfter(2100);
  EXPECT_EQ(ran, "a");
}

TEST_F(AdsProcessCBTest, AnActionThatThrowsEndsOnlyThisPass) {
  AdsProcessCB::Instance().Enqueue([] { throw std::runtime_error("broken"); });
  post('a');
  runFrames();
  EXPECT_EQ(ran, "");
  runFrames(2);
  EXPECT_EQ(ran, "a");
  EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(AdsProcessCBTest, LosesNothingThatAnotherThreadPostsDuringAPass) {
  std::jthread producer([this] {
    for (int count = 0; count < 2000; ++count) post('a');
  });
  runFrames(200);
  producer.join();
  // Picks up what was posted after the last of the 200 frames.
  runFrames();
  EXPECT_EQ(ran.size(), 2000);
}

TEST_F(AdsProcessCBTest, ADestroyedQueueIsAbsent) {
  host.destroy();
  runFrames();
  EXPECT_THROW(post('a'), std::logic_error);
}

} // namespace
} // namespace brixo
