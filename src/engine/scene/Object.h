#pragma once

#include <cstdint>
#include <typeinfo>

namespace brixo {

/// Anything that a `Ref` can point to. Objects are made and ended on the main thread.
class Object {
public:
  /// A slot of the table of living objects, and which of its tenants is meant.
  struct Id {
    uint32_t index = 0, generation = 0;

    bool isAlive() const { return generation != 0 && generations_[index] == generation; }
    bool operator==(const Id&) const = default;
  };

  Object() { claimSlot(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { releaseSlot(); }

  Id objectId() const { return id_; }

protected:
  void claimSlot();
  /// From here on every Ref to it reads as absent.
  void releaseSlot();

private:
  static inline const uint32_t* generations_ = nullptr;
  Id id_;
};

/// A member that lends an identity to a class outside the scene, to own callbacks, routines and tweens with.
class Lifetime : public Object {
public:
  /// Ends everything it has owned so far.
  void renew() {
    releaseSlot();
    claimSlot();
  }
};

[[noreturn]] void throwAbsent(const std::type_info& type);

} // namespace brixo
