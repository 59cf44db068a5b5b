#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Script.h"

namespace brixo {

/// The whole app as playtest runs it, for tests that mix script commands with calls of their own. The app has not
/// started until the test plays "start". An error line fails the test.
class AppTest : public testing::Test {
protected:
  void TearDown() override {
    session.quit();
    EXPECT_THAT(session.trace().errors(), testing::IsEmpty());
  }

  /// Lines of a script. One that does not hold throws, which ends the test.
  void play(std::string_view script) { playtest::Script(script).run(session); }
  /// The trace lines of one kind since the last "mark" that contain `part`.
  std::vector<std::string> traced(std::string_view kind, std::string_view part = "") {
    return session.trace().lines(kind, part);
  }
  Sandbox& sandbox() { return session.sandbox(); }

  playtest::Session session{{}};
};

} // namespace brixo
