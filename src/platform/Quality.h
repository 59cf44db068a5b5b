#pragma once

namespace brixo {

/// How much the device spends on picture and sound. The frame rate and vertical sync are the engine's Display.
struct Quality {
  static constexpr int cheapest = 0, best = 5;

  int level = best;
  /// The size of the render buffers against the screen's.
  float renderScale = 1;
  bool streamsTextures = false;
  int sampleRate = 44100;
  bool isLinearColor = false;
};

} // namespace brixo
