#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/content/ContentReader.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/TraceRecorder.h"

namespace brixo {

/// The engine alone, with an empty scene. An error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
  static constexpr float step = 1.f / 60;

  void TearDown() override { EXPECT_THAT(takeErrors(), testing::IsEmpty()); }

  void runFrames(int count = 1) {
    while (count-- > 0) engine_.frame(step);
  }
  void runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds / step))); }

  /// Puts nodes into the scene, written as in a template.
  Node& build(std::string_view json) {
    Node& root = Content::build(ContentReader::parse(json, "test"));
    place(root, {});
    return root;
  }
  /// Lays a file over the game's content: "templates/Row.json".
  void addFile(const std::string& path, std::string_view text);

  /// The error lines since the last call.
  std::vector<std::string> takeErrors() {
    const auto all = traced.lines("error");
    return {all.begin() + std::exchange(errorsTaken_, std::ssize(all)), all.end()};
  }

  TraceRecorder traced;

private:
  TemporaryFolder data_, overlay_;
  ptrdiff_t errorsTaken_ = 0;
  Engine engine_{{.contentFolders = {overlay_.path(), App::contentFolder()}, .dataFolder = data_.path()}};
};

} // namespace brixo
