/*
 * When the analytics side reports activated values, one pass reads them all and hands each group
 * to its own parser; two further events pass campaign news on to the ads. The groups run in a
 * fixed order, and one that throws leaves those after it undone.
 */
#include "sdk/remote/RemoteConfiguration.h"

#include "engine/content/Register.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/promo/MoreGameStore.h"
#include "sdk/promo/Promotions.h"
#include "sdk/remote/AbLabels.h"
#include "sdk/remote/AdConfigParser.h"
#include "sdk/remote/FlatKeys.h"
#include "sdk/remote/RemoteText.h"
#include "sdk/shell/UpdateCheck.h"

namespace brixo {
namespace {

void parseMediaSources() {
  // The key is read even without the AppsFlyer component, but the aliases are then dropped.
  const auto aliases = remoteText("map_media_source");
  if (aliases && AppsFlyerHelperScript::Exists()) AppsFlyerHelperScript::Instance().mapNewMediaSource(*aliases);
}

void parseEverything() {
  logLine("corvelkit: fir parserConfig0");
  FIRhelper::isFetchConfig = 1;
  parseMediaSources();
  AdConfigParser adConfig;
  adConfig.parse();
  parserAbTests();
  // The ads are configured again only when the parse applied something, and only after the A/B
  // labels have been read.
  if (adConfig.hasApplied()) AdsHelper::Instance().configWithRegion(true);

  if (const auto promoted = remoteText("cf_game_promo_android")) promotions().parserPromo(*promoted);
  if (const auto update = remoteText("cf_game_update_android")) UpdateCheck::parserUpdateGame(*update);
  if (const auto more = remoteText("cf_more_game_android")) moreGameStore().parserMoregame(*more);
  parserCfGame();
  FIRParserOtherConfig::parserInGameConfig();
  logLine("corvelkit: fir parserConfig1");
}

} // namespace

REGISTER_COMPONENT(RemoteConfiguration);

void RemoteConfiguration::onCreate() {
  // The subscriptions are kept in members, while the callbacks look up AdsHelper when an event
  // fires, so it need not exist yet at this point.
  activated_ = FIRhelper::CBParseConfig.subscribe(parserConfig);
  campaignKnown_ = AppsFlyerHelperScript::CBCheckCampain.subscribe([](bool isCheck) {
    if (AdsHelper* ads = AdsHelper::Find()) ads->checkCampain(isCheck);
  });
  notFromIronSource_ = AppsFlyerHelperScript::CBNotFromIronSource.subscribe([] {
    if (AdsHelper* ads = AdsHelper::Find()) ads->statusLogicIron = 0;
  });
}

void RemoteConfiguration::parserConfig() { logFailureOf(parseEverything, "corvelkit: fir ex="); }

} // namespace brixo
