#pragma once

#include "engine/content/Content.h"
#include "sdk/ads/Mediation.h"
#include "sdk/analytics/FIRhelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {

/// Notes the states that an ad request reports.
class AdListener {
public:
  operator AdCallBack() const {
    return [states = states_](AD_State state) { states->push_back(state); };
  }
  const std::vector<AD_State>& states() const { return *states_; }
  int count(AD_State state) const { return static_cast<int>(std::ranges::count(*states_, state)); }

private:
  std::shared_ptr<std::vector<AD_State>> states_ = std::make_shared<std::vector<AD_State>>();
};

/// The ad controller and its adapters as the first scene has them, without the game and its start-up. They are created
/// by `startAds`, so that a test can first store a configuration.
class AdsTest : public SdkCoreTest {
protected:
  AdsTest() { scene().createNode("FIRhelper").add<FIRhelper>(); }

  void startAds(std::string_view script = "wait 10") {
    create("Sdk/Ads");
    play(script);
    play("mark");
  }

  static AdsHelper& ads() { return AdsHelper::Instance(); }
  static ObjectAdsCf& config() { return *ads().currConfig; }
  std::vector<std::string> events(std::string_view part = "") { return traced("event", part); }
};

} // namespace brixo
