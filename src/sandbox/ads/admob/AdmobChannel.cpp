/*
 * Carries one ad format between the stage and the Java proxy of the plugin. Each callback begins
 * with the format's number, the placement and the unit, and then adds what is particular to it,
 * mostly the ad's source.
 */
#include "sandbox/ads/admob/AdmobChannel.h"

#include <cmath>

#include "sandbox/Sandbox.h"

namespace brixo {

AdmobChannel::AdmobChannel(Sandbox& sandbox, JavaRef proxy, int typeAds, std::string format)
    : sandbox_(sandbox),
      stage_(sandbox.standIn<AdStage>()),
      proxy_(std::move(proxy)),
      typeAds_(typeAds),
      format_(std::move(format)) {}

void AdmobChannel::request(const AdSpot& spot, Text mark, std::function<void()> onFilled) {
  // The mark changes the name in the answer alone: the stage loads for "start", and the game hears
  // of "start@1". The callback keeps `this`, so the channel must outlive its loads.
  stage_.load(spot, [this, marked = spotOf(spot.placement + mark, spot.unit), onFilled](bool isFilled) {
    if (!isFilled) return callBack("onLoadFail", marked, {"No fill."});
    tell("onLoaded", marked);
    onFilled();
  });
}

void AdmobChannel::tell(const char* callback, const AdSpot& spot) const {
  callBack(callback, spot, {stage_.source(spot)});
}

void AdmobChannel::tellPaid(const AdSpot& spot) const {
  constexpr int estimated = 1;
  // In billionths of a dollar: 0.0123 becomes 12300000.
  const int64_t billionths = std::llround(stage_.revenue(spot) * 1e9);
  callBack("onPaidEvent", spot, {stage_.source(spot), estimated, "USD", billionths});
}

void AdmobChannel::tellShowFailed(const AdSpot& spot) const {
  callBack("onShowFail", spot, {stage_.source(spot), "The ad could not be shown."});
}

void AdmobChannel::callBack(const char* callback, const AdSpot& spot, const JavaArguments& more) const {
  JavaArguments arguments{typeAds_, spot.placement, spot.unit};
  arguments.insert(arguments.end(), more.begin(), more.end());
  sandbox_.callBack(0, proxy_, callback, std::move(arguments));
}

} // namespace brixo
