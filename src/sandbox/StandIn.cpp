#include "sandbox/StandIn.h"

#include "sandbox/AnalyticsRecorder.h"
#include "sandbox/AttributionRecorder.h"
#include "sandbox/DevicePlugin.h"
#include "sandbox/EventLogServer.h"
#include "sandbox/GameServer.h"
#include "sandbox/GameServicesStandIn.h"
#include "sandbox/OnlineTimePage.h"
#include "sandbox/PushService.h"
#include "sandbox/RemoteConfigService.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxDevice.h"
#include "sandbox/StoreBilling.h"
#include "sandbox/ads/AdStage.h"
#include "sandbox/ads/AppOpenAdPlugin.h"
#include "sandbox/ads/MaxStandIn.h"
#include "sandbox/ads/PromoImageServer.h"
#include "sandbox/ads/TwinPlugins.h"
#include "sandbox/ads/admob/AdmobStandIn.h"

namespace brixo {

// One line each. A stand-in may use those above it.
void addStandIns(Sandbox& sandbox) {
  // First, because it creates the host activity, to which others can add methods through
  // activity().
  sandbox.add<SandboxDevice>();
  // Plugins and services.
  sandbox.add<DevicePlugin>();
  sandbox.add<AdStage>();
  sandbox.add<AppOpenAdPlugin>();
  sandbox.add<AdmobStandIn>();
  sandbox.add<MaxStandIn>();
  sandbox.add<TwinPlugins>();
  sandbox.add<AnalyticsRecorder>();
  sandbox.add<AttributionRecorder>();
  sandbox.add<GameServicesStandIn>();
  sandbox.add<RemoteConfigService>();
  sandbox.add<PushService>();
  sandbox.add<StoreBilling>();

  // Servers.
  sandbox.add<EventLogServer>();
  sandbox.add<GameServer>();
  sandbox.add<OnlineTimePage>();
  sandbox.add<PromoImageServer>();
}

} // namespace brixo
