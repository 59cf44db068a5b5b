#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace brixo {

/// Carries what the analytics floor learns from outside, the remote values and the install's campaign, to everything
/// that depends on it.
class RemoteConfiguration : public Component {
public:
  /// Reads the activated values. A bad one ends the parse with a line of the log.
  static void parserConfig();

private:
  void onCreate() override;

  Subscription activated_, campaignKnown_, notFromIronSource_;
};

} // namespace brixo
