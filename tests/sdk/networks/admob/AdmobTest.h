#pragma once

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "platform/JavaObject.h"
#include "sdk/networks/admob/AdsAdmobMy.h"
#include "sdk/networks/admob/AdsAdmobMyLow.h"
#include "support/AdsTest.h"

namespace brixo {

using enum AD_State;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::vector<std::string>;

/// The AdMob adapters and their plugin. The controller loads nothing of its own accord.
class AdmobTest : public AdsTest {
protected:
  void startAdmob() {
    prefs().setInt("cf_open_ad_showat", 0);
    create("Sdk/Ads");
    ads().isFullLoadStart = ads().isGiftLoadStart = ads().isGiftLoadWhenClose = false;
    play("wait 8");
    setUpLog = traced("log", "admobmy");
    play("mark");
  }

  static AdsAdmobMy& admob() { return dynamic_cast<AdsAdmobMy&>(*ads().adsAdmobMy); }
  static AdsAdmobMyLow& low() { return dynamic_cast<AdsAdmobMyLow&>(*ads().adsAdmobMyLower); }

  /// Gives a placement these units and no others: "a" stands for "ca-app-pub/a", and "bad" for itself.
  static void setUnits(AdECPMs& units, const Lines& names, int idxHighPriority = -1) {
    units = {.idxHighPriority = idxHighPriority};
    for (const auto& name : names) units.listFromDstring(name == "bad" ? "bad-unit" : "ca-app-pub/" + name, ';');
  }
  void emptyUnits(const Lines& names) {
    for (const auto& name : names) play(fmt::format("set ads.units.ca-app-pub/{}.fills false", name));
  }

  /// The calls to the first plugin object that contain `part`, without quotes and the units' common beginning.
  Lines calls(std::string_view part = "", std::string_view object = "AdsAdmobMy.") {
    Lines found;
    for (std::string line : traced("java", object)) {
      for (const auto noise : {object, {"\""}, {"ca-app-pub-sandbox/"}, {"ca-app-pub/"}}) {
        line = text::replaceAll(line, noise, "");
      }
      if (text::contains(line, part)) found.push_back(line);
    }
    return found;
  }

  /// A callback of the first plugin object, and the frame that delivers it.
  void callBack(std::string_view method, const JavaArguments& arguments) {
    proxies.at(0)->invoke(method, arguments);
    session.frame();
  }

  Lines setUpLog;
  std::vector<JavaRef> proxies;

private:
  Subscription constructions_ = sandbox().java().onCall.subscribe([this](const JavaCall& call) {
    if (call.method == "<init>" && call.target.starts_with("AdsAdmobMy")) {
      proxies.push_back(call.arguments[1].as<JavaRef>());
    }
  });
};

} // namespace brixo
