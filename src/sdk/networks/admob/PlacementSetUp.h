#pragma once

#include <string>

#include "sdk/networks/admob/formats/AdmobHost.h"

namespace brixo {

/// Fills the AdMob adapter's dictionaries from the configuration and the built-in lines, format by format.
class PlacementSetUp {
public:
  explicit PlacementSetUp(AdmobHost host) : host_(host) {}

  /// Empties the dictionaries first.
  void setUpAll();
  /// Sets up again, in place, the formats for which the configuration has a new placement or a new unit.
  void refresh();

  struct Step;

private:
  void run(const Step& step);
  void fill(const Step& step);
  std::string configuredLines(const Step& step) const;

  AdmobHost host_;
};

} // namespace brixo
