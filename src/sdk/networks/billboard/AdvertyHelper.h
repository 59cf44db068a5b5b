/*
 * Pools billboards as its base does, but remembers whether clicks are on.
 */
#pragma once

#include "sdk/networks/billboard/BillboardProvider.h"

namespace brixo {
namespace corvel::sdk {

class AdvertyHelper : public BillboardProvider {
public:
  AdvertyHelper() : BillboardProvider("cvav_default") {}

  void initSdk() {}
  void initClick(bool isClick) override { Adverty_click = isClick; }
  // Without a camera, the one that is main at this moment is kept.
  void onChangeCamera(Ref<Camera> camera) override { mainCamera = camera ? camera : Camera::main(); }

  bool Adverty_click = false;
};

} // namespace corvel::sdk

using corvel::sdk::AdvertyHelper;

} // namespace brixo
