#pragma once

#include <vector>

#include "platform/JavaValue.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The Java class of the AdMob plugin. The app makes two objects of it, the second for its lower-floor interstitials.
class AdmobStandIn : public StandIn {
public:
  explicit AdmobStandIn(Sandbox& sandbox);

private:
  /// Kept to the end, since their pending answers refer to them.
  std::vector<JavaRef> objects_;
};

} // namespace brixo
