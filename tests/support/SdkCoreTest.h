#pragma once

#include "engine/scene/Scene.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/ApiManager.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"
#include "support/AppTest.h"

namespace brixo {

/// The sandbox and the components of the SDK's core, without the start-up, so that nothing happens unasked.
class SdkCoreTest : public AppTest {
protected:
  SdkCoreTest() {
    session.firstScene = "Kit";
    play("start");
    Node& core = scene().createNode("Core");
    core.add<AdsProcessCB>();
    core.add<ApiManager>();
    core.add<ImageLoader>();
    core.add<DownLoadUtil>();
  }
};

} // namespace brixo
