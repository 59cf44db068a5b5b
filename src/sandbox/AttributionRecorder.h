#pragma once

#include "base/Service.h"
#include "platform/Attribution.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The attribution service. It writes what it gets to the trace as `attribution` lines, and answers its start with
/// the conversion data and the deep link of the settings.
class AttributionRecorder : public StandIn, public AttributionService {
public:
  explicit AttributionRecorder(Sandbox& sandbox) : sandbox_(sandbox) {}

  void initialize(const Setup& setup) override { receiver_ = setup.receiver; }
  void start() override;
  void sendEvent(const std::string& name, const AttributionParams& parameters) override;
  void logAdRevenue(const AdRevenueRecord& record, const AttributionParams& parameters) override;
  void recordImpression(const CrossPromotion& promotion) override { record("cross_promo_impression", promotion); }
  void attributeAndOpenStore(const CrossPromotion& promotion) override { record("cross_promo_click", promotion); }

private:
  void record(std::string_view what, const CrossPromotion& promotion);
  void answer();

  Sandbox& sandbox_;
  std::optional<std::string> receiver_;
  Provided<AttributionService> provided_{*this};
};

} // namespace brixo
