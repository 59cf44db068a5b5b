#pragma once

#include <string>
#include <vector>

#include "sdk/core/SharedInstance.h"
#include "sdk/networks/billboard/BillboardProvider.h"

namespace brixo {
namespace corvel::sdk {

struct GooglePlacementId {
  std::vector<std::string> ids;
  int idxCurr = 0;
};

/// AdMob's immersive ads: one billboard of 6 by 5, which keeps facing its target.
class GoogleHelper : public BillboardProvider, public SharedInstance<GoogleHelper> {
public:
  GoogleHelper() : BillboardProvider("cvgg_default", 1) {}

  void onAwake() override;
  void onHelperStart() override;
  Ref<BaseAdCanvasObject> getAdsWithType(BillboardRequest request) override;
  /// Groups of units: "a;b#c".
  void initListIds(std::string_view slist);
  void onclickGoogle() { onBillboardClick("Google_onclick", 0x10); }

  static bool PointInCameraView(Vec3 point, const Camera& camera);
  static bool Is01(float value) { return value > 0 && value < 1; }

  std::vector<GooglePlacementId> listIds;
};

} // namespace corvel::sdk

using corvel::sdk::GoogleHelper;

} // namespace brixo
