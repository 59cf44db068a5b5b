#include "sdk/analytics/AppsFlyerHelperScript.h"

#include "base/Service.h"
#include "engine/content/Register.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {

REGISTER_COMPONENT(AppsFlyerHelperScript);

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const AttributionParams& dicPrams) {
  logFailureOf([&] { service<AttributionService>().sendEvent(eventName, dicPrams); });
}

} // namespace brixo
