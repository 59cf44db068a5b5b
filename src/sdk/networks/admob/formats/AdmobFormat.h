#pragma once

#include <vector>

#include "sdk/networks/admob/formats/FormatRow.h"
#include "sdk/networks/relay/RelayTable.h"

namespace brixo {

/// One format of an AdMob adapter: it hears the relay's events of its format code.
class AdmobFormat {
public:
  explicit AdmobFormat(int typeAds) : typeAds_(typeAds) {}
  AdmobFormat(const AdmobFormat&) = delete;
  virtual ~AdmobFormat() = default;

  /// Subscribes to the events whose rows name a subscriber, for as long as it lives.
  void listenTo(RelayTable<>& relay) {
    for (const RelayRow& row : relay.rows()) {
      if (row.typeAds != typeAds_ || row.subscriber.empty()) continue;
      subscriptions_.push_back(
          relay.event(row.event).subscribe([this, &row](const PluginReport& report) { handle(row.callback, report); }));
    }
  }

protected:
  virtual void handle(PluginCallback callback, const PluginReport& report) = 0;

private:
  int typeAds_;
  std::vector<Subscription> subscriptions_;
};

} // namespace brixo
