/*
 * Checks how routines, delayed calls, tweens and easing curves advance with the engine's clocks. A
 * test starts some work, lets simulated time pass through frame(), runFrames() or runSeconds(),
 * and then compares positions or one shared log string, to which routines and callbacks append
 * characters. The order of those characters therefore also shows in what order things went on. The
 * last two tests call the easing and damping functions directly, without the fixture.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

class Time : public EngineTest {
protected:
  // A lower-case letter marks the start and its capital the return from the wait, so an absent
  // capital means that the routine was ended or is still waiting.
  Routine steps(char name, Wait wait) {
    log += name;
    co_await wait;
    log += static_cast<char>(std::toupper(name));
  }

  Routine failing() {
    co_await nextFrame();
    throw std::runtime_error("boom");
  }

  Routine nested() {
    co_await steps('a', nextFrame());
    log += '-';
    co_await failing();
    log += '!';
  }

  std::string log;
  Ref<Node> node = scene().createNode("host");
  // Must be declared after node, because members are initialised in that order and this one is
  // added to the node.
  Ref<Component> host = node->add<Component>();
};

TEST_F(Time, RoutinesBeginInsideTheCallAndThoseDueTogetherGoOnInStartOrder) {
  host->startRoutine(steps('a', waitSeconds(0.3f)));
  host->startRoutine(steps('b', waitSeconds(0.1f)));
  host->startRoutine(steps('c', waitSeconds(0.4f)));
  EXPECT_EQ(log, "abc");
  engine().frame(60); // counts as a third of a second
  // 0.3 and 0.1 are both due after a third of a second, 0.4 is not. A precedes B although b was
  // due earlier.
  EXPECT_EQ(log, "abcAB");
}

TEST_F(Time, AtTimeScaleZeroOnlyGameTimeStandsStill) {
  wallClock().set(5000);
  frameClock().timeScale = 0;
  host->startRoutine(steps('a', waitSeconds(0.1f)));
  host->startRoutine(steps('b', waitUnscaled(0.5f)));
  host->startRoutine(steps('c', nextFrame()));
  host->startRoutine(steps('d', endOfFrame()));
  runSeconds(1);
  // Routine a waits for game time and stays behind; c returns in the next frame, d at the end of
  // that frame, and b after half a second of unscaled time.
  EXPECT_EQ(log, "abcdCDB");
  EXPECT_EQ(wallClock().unixMillis(), 6000);
}

TEST_F(Time, HidingEndsRoutinesForGoodButNotDelayedCalls) {
  const Task task = host->startRoutine(steps('a', waitSeconds(0.1f)));
  host->after(0.1f, [this] { log += '1'; });
  host->after(0.1f, [this] { log += '2'; }).stop();
  host->after(2, [this] { log += '3'; });
  node->hide();
  // Not even the small b is logged: calling steps() does not run its body, and a hidden host does
  // not start it.
  host->startRoutine(steps('b', nextFrame()));
  node->show();
  EXPECT_FALSE(task.isRunning());
  host->startRoutine(steps('c', waitSeconds(0.2f)));
  // Unlike hiding the node, disabling the component lets c reach its capital.
  host->setEnabled(false);
  runSeconds(1);
  // One second has passed, so the call due after two is dropped with the node.
  node->destroy();
  runSeconds(2);
  EXPECT_EQ(log, "ac1C");
}

TEST_F(Time, AnAwaitedRoutinePassesItsExceptionOn) {
  host->startRoutine(nested());
  runFrames(3);
  EXPECT_EQ(log, "aA-");
  EXPECT_THAT(takeErrors(), testing::ElementsAre("boom"));
}

TEST_F(Time, ATweenReadsItsStartAfterTheDelayAndGoesOnWhileHidden) {
  tween::moveX(node, 10, 0.5f);
  tween::moveX(node, 20, 1).delay(0.5f).then(host, [this] { log += 'x'; });
  node->hide();
  runSeconds(1);
  // The second tween starts from the 10 that the first one reached: 10 + 0.75 * 10 = 17.5. Had it
  // read its start when it was made, x would be 15.
  EXPECT_NEAR(node->position().x, 17.5f, 1e-3); // quadratic ease-out, half way
  runSeconds(0.5f);
  EXPECT_EQ(node->position().x, 20);
  EXPECT_EQ(log, "x");
}

TEST_F(Time, TweensStopInPlaceOrAtTheirEndAndDieWithTheirTarget) {
  const auto note = [this](char c) { return [this, c] { log += c; }; };
  const Tween stopped = tween::moveX(node, 8, 1).ease(Ease::Linear).then(host, note('s'));
  tween::scale(node, 3, 1).then(host, note('f'));
  tween::moveY(node, 1, 0).then(host, note('0'));
  // Even a tween of no length does not call back inside the call that makes it.
  EXPECT_EQ(log, "");
  runSeconds(0.5f);
  stopped.stop();
  tween::finishAll(node);
  EXPECT_NEAR(node->position().x, 4, 1e-3);
  EXPECT_EQ(node->localScale().x, 3);

  const Lifetime survivor;
  tween::moveX(node, 0, 1).then(survivor, note('d'));
  // The survivor still lives, so it is the end of the target that keeps d out of the log.
  node->destroy();
  runSeconds(2);
  EXPECT_EQ(log, "0f");
}

TEST_F(Time, TweensRepeatAndJump) {
  const Tween swing = tween::scaleX(node, 2, 1).ease(Ease::Linear).repeat(Tween::forever, Tween::Repeat::BackAndForth);
  tween::jump(node, {4, 0}, 3, 1, 2);
  runSeconds(1);
  EXPECT_NEAR(distance(node->position(), {2, 3}), 0, 1e-3);
  runSeconds(2.75f);
  EXPECT_EQ(node->position(), Vec3(4, 0));
  // After 3.75 seconds the fourth leg, running back from 2, is three quarters done: 2 - 0.75.
  EXPECT_NEAR(node->localScale().x, 1.25f, 1e-3);
  EXPECT_TRUE(swing.isRunning());
}

TEST(Eases, AreContinuousFromZeroToOne) {
  for (int index = 0; index <= static_cast<int>(Ease::BounceInOut); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(eased(ease, i / 1000.f), eased(ease, (i + 1) / 1000.f), 0.01) << enumName(ease) << " at " << i;
    }
  }
  EXPECT_GT(eased(Ease::BackOut, 0.6f), 1.05f);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAtAnyStep) {
  for (const float step : {1.f / 240, 1.f / 3}) {
    float value = 0, velocity = 0;
    // The velocity is carried from call to call by reference. The coarse step of a third is longer
    // than the smoothing time of 0.2.
    for (float time = 0; time < 2; time += step) ASSERT_LE(value = smoothDamp(value, 1.f, velocity, 0.2f, step), 1);
    EXPECT_NEAR(value, 1, 1e-3);
  }
}

} // namespace
} // namespace brixo
