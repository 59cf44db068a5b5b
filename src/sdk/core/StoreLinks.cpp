/*
 * Builds addresses by putting an id in place of "{0}" in a configured pattern, and hands them to
 * openUrl. The review prompt goes through GameHelperAndroid instead.
 */
#include "sdk/core/StoreLinks.h"

#include "base/Text.h"
#include "platform/Device.h"
#include "platform/JavaValue.h"
#include "platform/Settings.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {
namespace {

std::string pageOf(std::string_view pattern, std::string_view id) { return text::replaceAll(pattern, "{0}", id); }

} // namespace

void StoreLinks::gotoStore(std::string_view idapp) { openUrl(pageOf(AppConfig::urlstore, idapp)); }
void StoreLinks::gotoLink(const std::string& url) { openUrl(url); }
std::string StoreLinks::getlinkStore() { return pageOf(AppConfig::urlstore, AppConfig::appid); }
std::string StoreLinks::getlinkHttpStore() { return pageOf(AppConfig::urlstorehttp(), AppConfig::appid); }

void StoreLinks::openFanpage(const std::string& pageid) {
  const bool hasApp = GameHelperAndroid::checkPackageAppIsPresent("com.facebook.katana");
  openUrl(hasApp ? "fb://page/" + pageid : pageOf(setting("servers.socialPage"), pageid));
}

bool StoreLinks::appReview() {
  try {
    GameHelperAndroid::appReview();
    // True means only that the call raised no JavaError, not that the player left a review.
    return true;
  } catch (const JavaError&) {
    return false;
  }
}

} // namespace brixo
