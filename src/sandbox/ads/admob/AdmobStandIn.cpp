/*
 * Defines the plugin's Java class so that each object constructed becomes an AdmobPlugin, held in
 * a list.
 */
#include "sandbox/ads/admob/AdmobStandIn.h"

#include "sandbox/Sandbox.h"
#include "sandbox/ads/admob/AdmobPlugin.h"

namespace brixo {

AdmobStandIn::AdmobStandIn(Sandbox& sandbox) {
  JavaClass& plugin = sandbox.java().defineClass(AdmobPlugin::javaName);
  plugin.defineConstructor([this, &sandbox](const JavaRef& /*activity*/, const JavaRef& proxy) {
    // The list is still empty for the first object, so order of construction picks the name.
    const char* interstitialName = objects_.empty() ? "interstitial" : "lowFloor";
    return objects_.emplace_back(std::make_shared<AdmobPlugin>(sandbox, proxy, interstitialName));
  });
}

} // namespace brixo
