#pragma once

#include <cstdint>
#include <map>

namespace brixo {

/// The running components of one kind, in the order in which they first ran. They may come and go during a walk.
template <class T>
class Roster {
public:
  /// A member's place, which it keeps while it is away. 0 until it first joins.
  using Seat = uint64_t;

  void join(Seat& seat, T& member) {
    if (seat == 0) seat = ++lastSeat_;
    members_[seat] = &member;
  }

  void leave(Seat seat) { members_.erase(seat); }

  /// Those that are new during the walk are left for the next one.
  void forEach(auto&& visit) const {
    const Seat last = lastSeat_;
    for (auto next = members_.begin(); next != members_.end() && next->first <= last;) {
      const auto [seat, member] = *next;
      visit(*member);
      next = members_.upper_bound(seat);
    }
  }

private:
  std::map<Seat, T*> members_;
  Seat lastSeat_ = 0;
};

} // namespace brixo
