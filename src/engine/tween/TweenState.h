/*
 * Holds what the handles and the running list share: the settings, the progress and the callbacks
 * of one tween.
 */
#pragma once

#include "engine/tween/Tween.h"

namespace brixo {

/// What a Tween is a handle to.
struct TweenState {
  struct Callback {
    Owner owner;
    std::function<void()> call;

    void operator()() const;
  };

  Owner target;
  float seconds = 0;
  // Empty once the tween has begun; until then `write` is empty.
  std::function<Tween::Writer()> begin;
  Tween::Writer write;

  Ease ease = Ease::QuadOut;
  float delay = 0;
  int legs = 1;
  Tween::Repeat repeat = Tween::Repeat::FromStart;
  bool unscaled = false;
  Callback onBegin, onStep, onEnd;

  // Counts the delay too.
  double elapsed = 0;
  bool stopped = false;

  bool isRunning() const { return !stopped && target; }
  void advance(float step);
  void finish();

private:
  void show(int64_t leg, float share);
};

} // namespace brixo
