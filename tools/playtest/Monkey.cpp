/*
 * Plays at random through the session's pointer, clock and network, or steers back to the main
 * menu. `playMonkey` draws weighted antics until its time is up, and `findMenu` presses buttons
 * whose names suggest a way out, borrowing the monkey's `tap` when it is stuck. The choices come
 * from `session.random()`, so adding, dropping or reordering a draw changes what a given seed
 * plays.
 */
#include "playtest/Monkey.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "playtest/Errors.h"
#include "playtest/Name.h"

namespace brixo::playtest {
namespace {

Vec2 anywhere(Session& session) {
  const Vec2 size = service<Display>().size();
  return {session.random().range(0.f, size.x), session.random().range(0.f, size.y)};
}

// Picks the middle of a reachable button, but any point of the display when there is none, and now
// and then even when there are some.
Vec2 likelyButton(Session& session) {
  const auto buttons = ui().reachableButtons();
  if (buttons.empty() || session.random().chance(0.2)) return anywhere(session);
  return ui().screenArea(session.random().pick(buttons)->node())->centre();
}

void tap(Session& session) { session.tap(likelyButton(session)); }

void doubleTap(Session& session) {
  const Vec2 point = likelyButton(session);
  session.tap(point);
  // The second tap may choose afresh, from the buttons that are reachable after the first tap's
  // two frames.
  session.tap(session.random().chance(0.7) ? point : likelyButton(session));
}

void drag(Session& session) {
  const Vec2 from = anywhere(session);
  const Vec2 to = anywhere(session);
  session.pointer().press(from);
  // Eleven moves, from 0/10 to 10/10, so the pointer visits both ends exactly, with a frame for
  // each.
  for (int step = 0; step <= 10; ++step) {
    session.pointer().move(lerp(from, to, static_cast<float>(step) / 10));
    session.frame();
  }
  session.wait(session.random().range(0.f, 1.5f));
  session.pointer().release();
  session.frame();
}

void turnWheel(Session& session) { session.pointer().turnWheel(session.random().range(-3.f, 3.f)); }

void type(Session& session) {
  constexpr std::string_view texts[] = {"a", "Zoë", "\"\\&=%", "名前", " "};
  session.pointer().type(session.random().pick(texts));
}

/// Now and then for long enough to begin a new session or a new day.
void leaveAndReturn(Session& session) {
  constexpr double absences[] = {0, 1, 5, 40, 2000, 90'000};
  // The clock jumps while the engine is paused, and one frame runs in that state before play
  // resumes. `Session::frame` adds no statistics for it.
  engine().setPaused(true);
  wallClock().advance(session.random().pick(absences));
  session.frame();
  engine().setPaused(false);
}

void changeNetwork(Session& session) { session.sandbox().setOnline(session.random().chance(0.7)); }

struct Antic {
  int weight;
  void (*play)(Session&);
};

constexpr Antic antics[] = {{48, tap}, {14, doubleTap},     {30, drag},        {2, turnWheel},
                            {1, type}, {2, leaveAndReturn}, {3, changeNetwork}};

// The weights add up to 100 and are taken off the roll in turn: 50 becomes 2 after `tap` and -12
// after `doubleTap`, so `doubleTap` is played. Change one weight and another must make up for it.
const Antic& pickAntic(Random& random) {
  int roll = random.range(0, 100);
  for (const Antic& antic : antics) {
    roll -= antic.weight;
    if (roll < 0) return antic;
  }
  return antics[0];
}

// Matches parts of the node's name in lower case, so "CloseBtn" counts through "close".
bool leadsOut(const Button& button) {
  constexpr std::string_view words[] = {"close", "cancel", "decline", "thanks", "home",
                                        "menu",  "back",   "setting", "later"};
  const std::string name = text::lower(button.node().name);
  return std::ranges::any_of(words, [&](std::string_view word) { return text::contains(name, word); });
}

} // namespace

void findMenu(Session& session, float seconds) {
  const Name campaign("MainScreen.playCampaignBtn");
  for (const double end = session.time() + seconds; session.time() < end && !session.hasQuit(); session.wait(0.5f)) {
    auto buttons = ui().reachableButtons();
    // The menu counts as reached only when its campaign button can be pressed, not when it merely
    // exists behind something else.
    if (std::ranges::any_of(buttons, [&](const auto& button) { return campaign.find() == button->node(); })) return;
    std::erase_if(buttons, [](const auto& button) { return !leadsOut(*button); });
    // An ordinary tap gets past screens where no name matches, and the odd one breaks a circle of
    // the same few buttons.
    if (buttons.empty() || session.random().chance(0.2)) {
      tap(session);
    } else {
      session.tap(ui().screenArea(session.random().pick(buttons)->node())->centre());
    }
  }
  throw Failure("no way led back to the menu");
}

void playMonkey(Session& session, float seconds) {
  const bool wasOnline = session.sandbox().isOnline();
  engine().setPaused(false);
  // The time is checked only between antics. A drag begun just before the end takes up to 102
  // frames, and the wait after it up to 36, so play can overrun by about 2.3 seconds.
  for (const double end = session.time() + seconds; session.time() < end && !session.hasQuit();) {
    pickAntic(session.random()).play(session);
    session.wait(session.random().range(0.02f, 0.6f));
  }
  session.sandbox().setOnline(wasOnline);
}

} // namespace brixo::playtest
