#pragma once

#include <string>
#include <utility>

namespace brixo {

/// Gold that a result earns: stored at once, so that it reaches the disk in the commit of that result, and kept off the
/// coin counters until the screen that pays it counts it up. Until then the counters show the gold without it.
class HeldGold {
public:
  HeldGold() = default;
  /// Stores the amount now.
  HeldGold(int amount, std::string location);
  HeldGold(HeldGold&& other) noexcept : amount_(std::exchange(other.amount_, 0)) {}
  HeldGold& operator=(HeldGold&& other) noexcept;
  /// The counters show it from their next look on, without counting it up.
  ~HeldGold() { release(); }

  /// Counts it up on every counter after the delay; a second call does nothing.
  void show(float delay);

  /// Of all gold that is held, what the counters do not show yet.
  static int heldBack();

private:
  void release();

  int amount_ = 0;
};

} // namespace brixo
