#pragma once

#include <atomic>
#include <stdexcept>

namespace brixo {

/// The one shared instance of an SDK component: the first to claim it keeps it until it is destroyed.
/// Any thread may look it up.
template <class T>
class SharedInstance {
public:
  /// Throws when there is none.
  static T& Instance() {
    if (T* instance = Find()) return *instance;
    throw std::logic_error(T::absence);
  }
  static T* Find() { return static_cast<T*>(claimed_.load()); }
  static bool Exists() { return claimed_.load() != nullptr; }

  static constexpr const char* absence = "an SDK component is missing from the first scene";

protected:
  ~SharedInstance() {
    SharedInstance* self = this;
    claimed_.compare_exchange_strong(self, nullptr);
  }

  /// For `onCreate`: false when another object was first.
  bool claimInstance() {
    SharedInstance* nobody = nullptr;
    return claimed_.compare_exchange_strong(nobody, this);
  }
  bool isInstance() const { return claimed_.load() == this; }

private:
  static inline std::atomic<SharedInstance*> claimed_ = nullptr;
};

} // namespace brixo
