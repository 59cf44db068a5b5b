#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Object.h"

namespace brixo {

/// Keeps the device's push token and its place in the broadcast topic, and asks for the permission to notify.
class PushMessages {
public:
  /// The last token received. It is never logged.
  std::string gcm_id;

  static void SetActivePushNotificationsForUser(bool active);
  /// At ever longer intervals, until it is granted.
  static void requestPermissionNoti();
  static int AndroidVersion();
  static void callUpdateGcm() {}

protected:
  void loadToken();
  void startMessaging();

private:
  void onToken(const std::string& token);

  Lifetime lifetime_;
  Subscription tokenReceived_, messageReceived_;
};

} // namespace brixo
