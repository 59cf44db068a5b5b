/*
 * Keeps remote values in two stages: a successful fetch fills fetched_, and activate copies that
 * into active_, the only one that value reads. Both end by calling done on the main thread, in a
 * later frame.
 */
#include "sandbox/RemoteConfigService.h"

#include "sandbox/Sandbox.h"

namespace brixo {

void RemoteConfigService::fetch(std::function<void()> done) {
  sandbox_.later(sandbox_.settings()["remoteConfig.delay"].asDouble(), [this, done = std::move(done)] {
    const bool isReached = sandbox_.isOnline() && !sandbox_.settings()["remoteConfig.failing"].asBool();
    status_ = isReached ? LastFetchStatus::Success : LastFetchStatus::Failure;
    // A failed fetch leaves fetched_ alone, so activate then serves what the last successful one
    // brought.
    if (isReached) fetched_ = sandbox_.settings()["remote"];
    done();
  });
}

void RemoteConfigService::activate(std::function<void()> done) {
  sandbox_.later(sandbox_.settings()["remoteConfig.activationDelay"].asDouble(), [this, done = std::move(done)] {
    active_ = fetched_;
    done();
  });
}

} // namespace brixo
