/*
 * Checks that an event keeps its subscribers in order while they come and go, both from inside a
 * callback and from another thread.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <thread>

namespace brixo {

TEST(Event, CallsSubscribersInOrderAndLetsThemChangeTheList) {
  Event<char> event;
  std::string heard;
  Subscription late, last;
  const Subscription first = event.subscribe([&](char c) {
    heard += {'1', c};
    // Ending `last` during the raise keeps 3 silent even for 'a', while `late`, added in the same
    // raise, first hears 'b'.
    last.end();
    if (!late) late = event.subscribe([&](char d) { heard += {'4', d}; });
  });
  {
    const Subscription second = event.subscribe([&](char c) { heard += {'2', c}; });
    last = event.subscribe([&](char c) { heard += {'3', c}; });
    event.raise('a');
  }
  // `second` ended with its scope, so only 1 and 4 are left to hear this.
  event.raise('b');
  EXPECT_EQ(heard, "1a2a1b4b");

  event.clear();
  EXPECT_FALSE(event.hasSubscribers());
  EXPECT_FALSE(first);
}

TEST(Event, MayBeRaisedWhileAnotherThreadSubscribes) {
  Event<> event;
  std::atomic<int> calls = 0;
  const Subscription counter = event.subscribe([&] { ++calls; });
  {
    const std::jthread raiser([&] {
      for (int i = 0; i < 2000; ++i) event.raise();
    });
    for (int i = 0; i < 2000; ++i) event.subscribe([] {}).end();
  }
  // The `jthread` joined at the end of its scope, so the count is final here.
  EXPECT_EQ(calls, 2000);
}

} // namespace brixo
