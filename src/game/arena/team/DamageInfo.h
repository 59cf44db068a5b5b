#pragma once

#include <memory>

namespace brixo::ZAV {

class Effect;

enum class DamageType { DIRECT, PERCENTAGE };

struct DamageInfo {
  /// Points of power, or per cent of it.
  int damage = 0;
  DamageType damageType = DamageType::DIRECT;
  std::shared_ptr<Effect> effect;
};

/// What a hazard can hurt.
class IDamage {
public:
  virtual void TakeDamage(const DamageInfo& damageInfo) = 0;

protected:
  ~IDamage() = default;
};

} // namespace brixo::ZAV
