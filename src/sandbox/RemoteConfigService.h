#pragma once

#include "base/JsonValue.h"
#include "base/Service.h"
#include "platform/RemoteValues.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// Serves the group "remote" of the settings, as it stands when the fetch answers. A value that is no text is served
/// as its JSON.
class RemoteConfigService : public StandIn, public RemoteValues {
public:
  explicit RemoteConfigService(Sandbox& sandbox) : sandbox_(sandbox) {}

  void fetch(std::function<void()> done) override;
  LastFetchStatus lastFetchStatus() const override { return status_; }
  void activate(std::function<void()> done) override;
  std::string value(std::string_view key) const override { return active_.find(key).value_or(JsonValue()).toText(); }

private:
  Sandbox& sandbox_;
  LastFetchStatus status_ = LastFetchStatus::Pending;
  JsonValue fetched_, active_;
  Provided<RemoteValues> provided_{*this};
};

} // namespace brixo
