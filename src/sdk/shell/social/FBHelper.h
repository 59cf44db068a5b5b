#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

using onLoginFB =
    std::function<void(int status, const std::string& userId, const std::string& token, const std::string& name)>;

/// The front of the social network, which this product leaves out: no operation does anything or calls back.
class FBHelper : public Component, public SharedInstance<FBHelper> {
public:
  using Text = const std::string&;

  void FacebookGameRequest() {}
  void shareLink(Text /*title*/, Text /*description*/, Text /*link*/) {}
  void shareFeed(Text /*gameName*/, Text /*title*/, Text /*description*/, Text /*link*/, Text /*imageUrl*/) {}
  void shareScreenShoot(Text /*caption*/) {}
  void loginWithReadPermissions(const onLoginFB&, bool /*isGetProfile*/) {}
  void loginWithPublishAction2Step(const onLoginFB&, bool /*isGetProfile*/) {}
  void logEvent(Text /*name*/) {}
  void logEvent(Text /*name*/, Text /*parameter*/, int /*value*/) {}
  void logEvent(Text /*name*/, Text /*parameter*/, Text /*value*/) {}

private:
  void onCreate() override;
};

} // namespace brixo
