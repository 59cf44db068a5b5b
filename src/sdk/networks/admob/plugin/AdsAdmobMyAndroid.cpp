/*
 * Ties each of the two plugin objects to its own bridge through the receiver given to AdmobProxy,
 * and holds back from the second object the calls listed here.
 */
#include "sdk/networks/admob/plugin/AdsAdmobMyAndroid.h"

#include <algorithm>

#include "sdk/networks/admob/plugin/AdsAdmobMyBridge.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyLowBridge.h"

namespace brixo::corvel::plugin::Android {
namespace {

// clang-format off
constexpr std::string_view firstObjectOnly[] = {
    "targetingAdContent", "setCfNtday", "setCfNtFull", "setCfAreaExcluseFlicAsFull", "setCfNtCl",
    "setCfAreaExcluseFlicAscl", "setTypeBnnt",
    "loadBnNt", "showBnNt", "hideBnNt", "destroyBnNt", "loadRectNt", "showRectNt", "hideRectNt",
    "loadNativePgFull", "showNativePgFull", "loadGiftNt", "showGiftNt",
    "loadFullRwInter", "showFullRwInter", "loadFullRwRw", "showFullRwRw"};
// clang-format on

} // namespace

AdsAdmobMyAndroid::AdsAdmobMyAndroid() : AdmobProxy(toRelay<AdsAdmobMyBridge>) {}

AdsAdmobMyLowAndroid::AdsAdmobMyLowAndroid() : AdmobProxy(toRelay<AdsAdmobMyLowBridge>) {}

JavaValue AdsAdmobMyLowAndroid::callJava(std::string_view method, const JavaArguments& arguments) {
  // The match is on the Java name, not the C++ one: loadNativeGift is stopped as "loadGiftNt",
  // while "loadNativeCl" is unlisted and goes through. A stopped show reads as not started.
  return std::ranges::count(firstObjectOnly, method) > 0 ? false : AdmobProxy::callJava(method, arguments);
}

AdsAdmobMy::AdsAdmobMy() : JavaProxy("corvel.plugin.util.IFAdsAdmobMy") {
  // Both handlers capture this, hence the disconnect in the destructor.
  on("onNativeLoaded", [this] { HandleOnNativeLoaded.raise(); });
  on("onNativeLoadFail", [this](const std::string& /*err*/) { HandleOnNativeLoadFail.raise(); });
}

} // namespace brixo::corvel::plugin::Android
