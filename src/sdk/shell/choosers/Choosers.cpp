/*
 * Decides which chooser to open, records how far the player has come and ends the step with an
 * interstitial. `openFirst` starts the step and requests the ad early, so that it has the
 * choosers' time to load. The close of each chooser comes back through `onLanguageChosen` or
 * `onAgeChosen`, and the last one leads to `endStep`.
 */
#include "sdk/shell/choosers/Choosers.h"

#include "base/Log.h"
#include "engine/content/Content.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/GameRes.h"
#include "sdk/shell/SDKManager.h"

namespace brixo {
namespace {

using corvel::sdk::AdsHelper;

struct Chooser {
  /// Its bit in `wanted`, and the value of `progress` once it has opened.
  int flag;
  const char* placement;
  const char* resource;
};

constexpr Chooser language{1, "choose_lang", "Popup/UIChooseLanguage"}, age{2, "choose_age", "Popup/UIChooseAge"};
// `wanted` is a set of bits, so 3 asks for both choosers. `progress` is a plain value: 0 for none,
// 1 after language, 2 after age.
constexpr StoredInt wanted{"cf_show_langage", AppConfig::Flag_show_langeAge}, progress{"mem_show_langage"};
constexpr const char* adPlacement = "full_chooseage";

bool isWanted(const Chooser& chooser) { return (wanted & chooser.flag) != 0; }

void open(const Chooser& chooser) {
  SDKManager::Instance().onChangePlacement(chooser.placement);
  create(chooser.resource, {.parent = SDKManager::Instance().popupParent()});
  // Recorded on opening, so a chooser that was left unanswered is not opened first again.
  progress = chooser.flag;
}

/// Calls `request(ads, typeImg)` if the step has an interstitial. No failure of it may keep the player from the game.
void withInterstitial(auto request) {
  runGuarded([&] {
    AdsHelper* ads = AdsHelper::Find();
    const auto* rule = ads ? ads->getCfAdsPlacement(adPlacement, 3) : nullptr;
    // `flagShow` counts from 1 and the image type from 0: a flag of 2 requests type 1, and 0
    // requests no ad.
    if (rule && rule->flagShow > 0) request(*ads, rule->flagShow - 1);
  });
}

void endStep(const Chooser& last) {
  withInterstitial([](AdsHelper& ads, int typeImg) {
    ads.showFull(adPlacement, GameRes::LevelCommon(), FullOptions::plain(typeImg, {}));
  });
  // This stands outside the guarded call, so the step ends even if the ad fails.
  SDKManager::Instance().onCloseLangAge(last.flag);
}

} // namespace

bool Choosers::openFirst() {
  if (wanted <= 0) {
    // Marks the whole step as done, so choosers switched on later do not appear.
    progress = age.flag;
    return false;
  }
  const bool asksLanguage = isWanted(language) && progress == 0;
  // With `wanted` 3 and `progress` 1, language is skipped and age opens. With `wanted` 1 and
  // `progress` 1, nothing does.
  if (!asksLanguage && !(isWanted(age) && progress <= language.flag)) return false;
  open(asksLanguage ? language : age);
  withInterstitial([](AdsHelper& ads, int typeImg) {
    ads.loadFull4ThisTurn(adPlacement, GameRes::LevelCommon(), {.typeImg = typeImg, .ischecknumover = true});
  });
  return true;
}

void Choosers::onLanguageChosen() { isWanted(age) ? open(age) : endStep(language); }

void Choosers::onAgeChosen() { endStep(age); }

} // namespace brixo
