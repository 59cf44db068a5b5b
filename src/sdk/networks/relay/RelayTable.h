#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/networks/relay/PluginReport.h"
#include "sdk/networks/relay/RelayEvent.h"

namespace brixo {

/// The way of one callback of one format through a relay.
struct RelayRow {
  /// The plugin's format code.
  int typeAds;
  PluginCallback callback;
  /// The names of the relay's handler, of the event that it raises and of the adapter's handler; empty for none.
  std::string_view handler, event, subscriber = {};
  Delivery delivery = Delivery::Posted;
};

/// The events of a relay whose plugin sends a format code with every callback: one for each row. It must be static.
template <class Report = PluginReport>
class RelayTable {
public:
  explicit RelayTable(std::span<const RelayRow> rows) : rows_(rows), events_(rows.size()) {}

  std::span<const RelayRow> rows() const { return rows_; }

  /// Throws for a name that no row has.
  RelayEvent<Report>& event(std::string_view name) {
    const auto row = std::ranges::find(rows_, name, &RelayRow::event);
    if (row == rows_.end()) throw std::logic_error("the relay has no event " + std::string(name));
    return events_[static_cast<size_t>(row - rows_.begin())];
  }

  /// Any thread may call it. A callback without a handler is dropped.
  void handle(int typeAds, PluginCallback callback, const Report& report) const {
    for (size_t index = 0; index < rows_.size(); ++index) {
      const RelayRow& row = rows_[index];
      if (row.typeAds == typeAds && row.callback == callback && !row.handler.empty()) {
        return events_[index].deliver(row.delivery, report);
      }
    }
  }

private:
  std::span<const RelayRow> rows_;
  std::vector<RelayEvent<Report>> events_;
};

} // namespace brixo
