/*
 * Narrows the pooled provider to one kind of billboard and reads its unit ids when the helper
 * starts.
 */
#include "sdk/networks/billboard/GoogleHelper.h"

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/config/AdIdsConfig.h"

namespace brixo {

void GoogleHelper::onAwake() {
  claimInstance();
  BillboardProvider::onAwake();
}

void GoogleHelper::onHelperStart() {
  initListIds(prefs().getText("mem_list_immirsive", AdIdsConfig::AdmobImmirsive.read()));
}

void GoogleHelper::initListIds(std::string_view slist) {
  listIds.clear();
  for (const std::string& group : text::split(slist, "#")) listIds.push_back({text::split(group, ";")});
}

// The size and facing asked for are overridden. As the limit is one, a second request gets null
// until the first billboard is freed.
Ref<BaseAdCanvasObject> GoogleHelper::getAdsWithType(BillboardRequest request) {
  request.type = AdCanvasSize::Size6x5;
  request.stateLookat = 1;
  return BillboardProvider::getAdsWithType(std::move(request));
}

// A point on the very edge of the view counts as outside.
bool GoogleHelper::PointInCameraView(Vec3 point, const Camera& camera) {
  const Vec2 seen = camera.worldToViewport(point.xy());
  return Is01(seen.x) && Is01(seen.y) && point.z > camera.node().position().z;
}

} // namespace brixo
