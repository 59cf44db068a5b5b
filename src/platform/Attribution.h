#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/OrderedMap.h"

namespace brixo {

using AttributionParams = OrderedMap<std::string, std::string>;

enum class AFMediationNetwork : uint64_t {
  GoogleAdMob = 1,
  IronSource,
  ApplovinMax,
  Fyber,
  Appodeal,
  Admost,
  Topon,
  Tradplus,
  Yandex,
  ChartBoost,
  Unity,
  ToponPte,
  Custom,
  DirectMonetization,
};

struct AdRevenueRecord {
  std::string monetizationNetwork;
  AFMediationNetwork mediationNetwork;
  std::string currency;
  double revenue;
};

/// Another of our apps, advertised in this one.
struct CrossPromotion {
  std::string appId, campaign;
  AttributionParams parameters;
};

struct DeepLink {
  enum class Status { Found, NotFound, Error };

  Status status = Status::NotFound;
  AttributionParams parameters;
};

/// The outside service that ties installs and revenue to campaigns. It answers on the main thread, once it is started.
class AttributionService {
public:
  struct Setup {
    bool isDebug;
    std::string host, devKey, appID;
    /// The node that gets the conversion data as messages.
    std::optional<std::string> receiver;
  };

  virtual ~AttributionService() = default;

  Event<const DeepLink&> deepLinkReceived;

  virtual void initialize(const Setup& setup) = 0;
  virtual void start() = 0;
  virtual void sendEvent(const std::string& name, const AttributionParams& parameters) = 0;
  virtual void logAdRevenue(const AdRevenueRecord& record, const AttributionParams& parameters) = 0;
  virtual void recordImpression(const CrossPromotion& promotion) = 0;
  virtual void attributeAndOpenStore(const CrossPromotion& promotion) = 0;
};

} // namespace brixo
