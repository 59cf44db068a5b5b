#pragma once

#include <string>

namespace brixo {

/// The permissions that the system asks the player for.
class Permissions {
public:
  virtual bool isGranted(const std::string& permission) = 0;
  virtual void request(const std::string& permission) = 0;

protected:
  ~Permissions() = default;
};

} // namespace brixo
