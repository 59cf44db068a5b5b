#pragma once

namespace brixo::ZAV::PVP {

/// The prize of a won battle, as its three chests share it out in the order in which they are opened.
class ChestPrize {
public:
  ChestPrize() = default;
  /// The first victory ever has shares of its own, and all its chests are free.
  ChestPrize(int prize, bool isFirstVictory);

  bool hasFreeChest() const { return freeChest > 0; }
  /// Answers the next chest's gold.
  int open();

private:
  int indexArray = 0, chestCount = 0, freeChest = 0;
  int totalPrize = 0;
};

} // namespace brixo::ZAV::PVP
