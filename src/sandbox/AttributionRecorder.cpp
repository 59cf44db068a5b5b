/*
 * Writes attribution calls as trace lines and simulates the service's answer. start schedules
 * answer, which reports the conversion data to the receiver given to initialize and then raises
 * deepLinkReceived. Events, ad revenue and cross promotions all end in sendEvent, which appends
 * the parameters as key=value pairs.
 */
#include "sandbox/AttributionRecorder.h"

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "sandbox/Sandbox.h"

namespace brixo {

void AttributionRecorder::start() {
  trace("attribution", "start");
  sandbox_.later(sandbox_.settings()["attribution.delay"].asDouble(), [this] { answer(); });
}

void AttributionRecorder::answer() {
  const JsonValue settings = sandbox_.settings()["attribution"];
  // Read after the delay, so the state at that moment counts. Without a receiver no message goes
  // out, but the deep link is still raised.
  const bool isReached = sandbox_.isOnline() && !settings["failing"].asBool();
  if (receiver_ && isReached)
    sandbox_.sendMessage(0, *receiver_, "onConversionDataSuccess", settings["conversion"].toText());
  if (receiver_ && !isReached) sandbox_.sendMessage(0, *receiver_, "onConversionDataFail", "no answer");

  // Error when the service is not reached, NotFound when it is reached but the settings hold no
  // link, and Found otherwise.
  DeepLink link{isReached ? DeepLink::Status::NotFound : DeepLink::Status::Error};
  if (isReached && !settings["deepLink"].isNull()) {
    link = {DeepLink::Status::Found, {{"deep_link_value", settings["deepLink"].toText()}}};
  }
  deepLinkReceived.raise(link);
}

void AttributionRecorder::sendEvent(const std::string& name, const AttributionParams& parameters) {
  std::string line = name;
  for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
  trace("attribution", line);
}

void AttributionRecorder::logAdRevenue(const AdRevenueRecord& record, const AttributionParams& parameters) {
  // The revenue fields become part of the event's name, so they stand before the parameters in the
  // line.
  sendEvent(fmt::format("ad_revenue source={} network={} currency={} revenue={}", record.monetizationNetwork,
                        enumName(record.mediationNetwork), record.currency, text::shortest(record.revenue)),
            parameters);
}

void AttributionRecorder::record(std::string_view what, const CrossPromotion& promotion) {
  sendEvent(fmt::format("{} app={} campaign={}", what, promotion.appId, promotion.campaign), promotion.parameters);
}

} // namespace brixo
