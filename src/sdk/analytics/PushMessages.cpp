/*
 * Connects the game to the platform's messaging service and asks the player for the permission to
 * notify. `loadToken` restores the last token, and `startMessaging` subscribes to new tokens and
 * messages and applies the stored choice for the broadcast topic. Both callbacks go through the
 * dispatcher before they touch anything here.
 */
#include "sdk/analytics/PushMessages.h"

#include "base/Log.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Ref.h"
#include "platform/Messaging.h"
#include "platform/Permissions.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr std::string_view tokenKey = "get_gcm_id";
constexpr StoredInt isPushEnabled{"is_enable_push_notification", 1};
constexpr StoredInt lastRequestTime{"mem_t_req_noti"};
constexpr StoredInt requestCount{.key = "mem_count_req_noti", .isCount = true};

int64_t secondsBetweenRequests(int requestsMade) {
  // After the first request the next waits one day, after the second and third two days, and from
  // the fourth on five days.
  return requestsMade < 2 ? 86400 : requestsMade < 4 ? 172800 : 432000;
}

} // namespace

void PushMessages::loadToken() { gcm_id = prefs().getText(tokenKey); }

void PushMessages::startMessaging() {
  Messaging& messaging = service<Messaging>();
  messaging.enableTokenRegistration();
  tokenReceived_ = messaging.tokenReceived.subscribe([this, owner = Owner(lifetime_)](const std::string& token) {
    dispatcher().post(guarded(owner, [this, token] { onToken(token); }));
  });
  messageReceived_ = messaging.messageReceived.subscribe(
      [](const std::string& message) { dispatcher().post([message] { SdkUtil::logd(message); }); });
  SetActivePushNotificationsForUser(isPushEnabled == 1);
}

void PushMessages::onToken(const std::string& token) {
  // An empty token must not wipe the last good one, in memory or in the preferences.
  if (token.empty()) return;
  gcm_id = token;
  prefs().setText(tokenKey, token);
}

void PushMessages::SetActivePushNotificationsForUser(bool active) {
  // The choice is stored before the service answers, so if the request fails the next
  // `startMessaging` applies it again.
  isPushEnabled = active ? 1 : 0;
  const auto done = [active](const std::optional<std::string>& error) {
    if (error) return logLine("corvelkit: fir ex={}", *error);
    logLine(active ? "Subscribed to notifications" : "Unsubscribed from notifications");
  };
  active ? service<Messaging>().subscribe("/topics/all", done) : service<Messaging>().unsubscribe("/topics/all", done);
}

int PushMessages::AndroidVersion() { return SdkUtil::getAndroidBuildVersion(); }

void PushMessages::requestPermissionNoti() {
  const std::string permission = "android.permission.POST_NOTIFICATIONS";
  // Android has this permission only from version 13 on, so older systems are not asked.
  if (AndroidVersion() < 13 || service<Permissions>().isGranted(permission)) return;
  const int64_t now = SdkUtil::CurrentTimeMilis() / 1000;
  if (now - lastRequestTime < secondsBetweenRequests(requestCount)) return;
  // Time and count are kept before the dialog is requested, so a refusal lengthens the interval
  // too.
  lastRequestTime = saturate<int>(now);
  ++requestCount;
  service<Permissions>().request(permission);
}

} // namespace brixo
