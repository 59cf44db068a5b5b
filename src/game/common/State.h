#pragma once

#include <concepts>
#include <string_view>

namespace brixo::ZAV {

/// One way in which its owner acts. The owner runs one state at a time, once a frame.
template <class Owner>
class State {
public:
  const std::string_view stateName;

  State(Owner& owner, std::string_view name) : stateName(name), owner(owner) {}
  virtual ~State() = default;

  virtual void UpdateLogic() = 0;
  virtual void EnterState() {}
  virtual void ExitState() {}

  /// Leaves `current`, if any, for `next`.
  template <std::derived_from<State> Kind>
  static void Switch(Kind*& current, Kind& next) {
    if (current) current->ExitState();
    current = &next;
    next.EnterState();
  }

protected:
  Owner& owner;
};

} // namespace brixo::ZAV
