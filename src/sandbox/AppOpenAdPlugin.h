#pragma once

#include <string>

#include "sandbox/StandIn.h"

namespace brixo {

/// The utility plugin's own app-open ad, from the settings under "plugin.appOpenAd".
class AppOpenAdPlugin : public StandIn {
public:
  explicit AppOpenAdPlugin(Sandbox& sandbox);

private:
  void load(const std::string& adUnitId);
  bool show();
  void report(double seconds, std::string method, std::string text);

  Sandbox& sandbox_;
  std::string adUnitId_;
  bool isLoaded_ = false;
};

} // namespace brixo
