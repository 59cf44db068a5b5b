/*
 * One object answers for both Messaging and Permissions, and offers itself under each through a
 * Provided member of its own.
 */
#pragma once

#include "base/Service.h"
#include "platform/Messaging.h"
#include "platform/Permissions.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// Push messages, and the permission to show them. Its calls are traced as `services` lines.
class PushService : public StandIn, public Messaging, public Permissions {
public:
  explicit PushService(Sandbox& sandbox) : sandbox_(sandbox) {}

  void enableTokenRegistration() override;
  void subscribe(const std::string& topic, Done done) override { ask("subscribe", topic, std::move(done)); }
  void unsubscribe(const std::string& topic, Done done) override { ask("unsubscribe", topic, std::move(done)); }

  bool isGranted(const std::string& permission) override;
  // Only traces the call. It grants nothing: isGranted goes on answering the setting
  // "push.permitted".
  void request(const std::string& permission) override;

private:
  // Shared by subscribe and unsubscribe, which differ only in the name that is traced. It runs
  // done on the plugin's thread.
  void ask(std::string_view call, const std::string& topic, Done done);

  Sandbox& sandbox_;
  Provided<Messaging> messaging_{*this};
  Provided<Permissions> permissions_{*this};
};

} // namespace brixo
