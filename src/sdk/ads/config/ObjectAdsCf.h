#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/config/AdConditions.h"

namespace brixo {

/// The ad configuration of one region and campaign. A step list is held twice: as the text that arrived and is stored,
/// and parsed. Times are seconds unless they are marked ms.
class ObjectAdsCf {
public:
  explicit ObjectAdsCf(std::string code = "default", std::string_view media = "default");

  void loadFromPlayerPrefs();
  void saveAllConfig();
  /// Whether the record keeps one of its values under this key.
  static bool isStoredKey(std::string_view key);
  /// Everything but the identity and `verShowBanner`.
  void coppyFromOther(const ObjectAdsCf& other);
  /// Turns the chained interstitial off on a device whose regional flag is in `full2Flag4VN`.
  void checkFlagVn();
  /// Chooses the condition for today's active day.
  void checkDayActive();

  /// Null when no range holds the level.
  const StepLevelShowfull* GetStepLevelShowfull(int lv) const;
  /// Today's condition, or null.
  const DayActiveCondition* getDayImpact() const;

  // The parsers fill the lists and leave the texts alone.
  void parSerStepBN(std::string_view step);
  void parSerStepFull(std::string_view step);
  void parSerStepFull2(std::string_view step);
  void parSerStepGift(std::string_view step);
  void parSerStepNative(std::string_view ids);
  void parSerExcluseFull(std::string_view ids);
  void parserIntervalnumoverShow(std::string_view data, bool isFull);
  void parserFullStepLevelShow(std::string_view data);
  void parserFullRw(std::string_view data);
  /// Reads the stored form of the special conditions.
  void parSerSpecialStep(std::string_view data);
  /// Reads the stored form of the day-active conditions.
  void parserDayActive(std::string_view data);
  // The remote forms. A value of the wrong kind throws JsonError.
  void parSerSpecial(const JsonValue& special);
  void parserDayActive(const JsonValue& days);

  static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);
  std::string dayActiveToString() const;

  std::string countrycode, mediaCampain;

  // The first-open ad and the ad on return to the app.
  /// 0 the open-ad format only, 2 that and then an interstitial, 3 the other way round, otherwise an interstitial.
  int OpenAdShowtype = 4;
  /// The first session that has them; 0 turns them off.
  int OpenAdShowat = 0;
  int OpenAdIsShowFirstOpen = 0;
  /// Compared with ms.
  int OpenAdDelTimeOpen = 0;
  int OpenAdTimeShowStart = 0, OpenadLvshow = 0, OpenAdTimeWaitShowFirst = 0, typeMyopenAd = 0;
  /// The time in the background after which a return may show an ad.
  int OpenAdTimeBg = 0;
  /// 0 for the plugin's app-open ad, otherwise a kind of interstitial.
  int OpenAdFlagOpenFormat = 0;

  // Banners.
  int verShowBanner = 0;
  int timeReloadBanner = 0, timeChangeCl2Banner = 0, timeAutoReloadBanner = 0, timeAutoReloadBannerCl = 0;
  int typeAutoReloadBannerCl = 0;
  int bnSessionShow = 1, bnTimeStartShow = 0;
  std::string stepShowBanner, clIntervalnumover;
  std::vector<int> bnStepShowCircle, bnStepShowRe, nativeStepShow;
  std::vector<IntervalLevelShowfull> clListIntervalShow;

  // Interstitials.
  int fullTotalOfday = 0, fullLevelStart = 0, fullSessionStart = 0, fullTimeStart = 0;
  /// ms.
  int fullDeltatime = 0, fullImgDeltatime = 0, fullDeltaTime4Gift = 0;
  int fullShowPlaying = 0;
  /// Every n-th request, and every n-th loss, shows one.
  int fullDefaultNumover = 2, fullDeltaLose = 1;
  /// 1 serves the AdMob native source with its icon format.
  int fullNtIsIc = 1;
  int isLoadMaxLow = 0, typeLoadStart = 1;
  std::string stepShowFull, fullStepLevel, fullIntervalnumover, excluseFullrunning;
  std::vector<int> fullStepShowCircle, fullStepShowRe, fullExcluseShowRunning;
  std::vector<IntervalLevelShowfull> fullListIntervalShow;
  std::vector<StepLevelShowfull> fullListStepLevelShow;

  // The chained second interstitial.
  /// 1 with interstitials, 2 with rewarded ads, 3 with both; 4 to 6 the same, after their close.
  int full2TypeShow = 0;
  /// Allows it after interstitials (1) and after rewarded ads (2), and allows collapsible banners (4).
  int fullFlagFor2vscl = 7;
  int full2LevelStart = 0, full2Numover = 2, full2Starttime = 0, full2Sessiontime = 0, full2CountFull = 0;
  /// ms.
  int full2Deltatime = 0;
  int full2Flag4VN = 0;
  std::string full2StepShow;
  std::vector<int> full2StepShowCircle, full2StepShowRe;

  // Rewarded formats in the place of interstitials; a type below 0 turns them off.
  std::string cfFullRw = "-1,2,5,90,90,240";
  int fullRwType = 2, fullRwNumSession = 2, fullRwNumTotal = 5;
  int fullRwTimeStart = 90, fullRwTimeSession = 90, fullRwDeltatime = 180;

  // Rewarded ads.
  int giftTotalOfday = 0;
  /// ms.
  int giftDeltatime = 0;
  std::string stepShowGift;
  std::vector<int> giftStepShowCircle, giftStepShowRe;

  /// Allows banners (1), interstitials (2), rewarded ads (4) and rectangle natives (8).
  int maskAdsStatus = 15;

  // AdMob's unit lines, joined by '#'.
  std::string adCfPlacementOpen, adCfPlacementBanner, adCfPlacementCollapse, adCfPlacementRect, adCfPlacementBnNt,
      adCfPlacementNattiveCl, adCfPlacementRectNt, adCfPlacementNative, adCfPlacementNtFull, adCfPlacementNtIcFull,
      adCfPlacementFull, adCfPlacementNtPgFull, adCfPlacementFullRwInter, adCfPlacementFullRwRw, adCfPlacementGift,
      adCfPlacementNtGift;
  // Unit ids joined by ';', highest floor first.
  std::string mytargetStepFloorECPMBanner, mytargetStepFloorECPMFull, mytargetStepFloorECPMGift;
  std::string yandexStepFloorECPMBanner, yandexStepFloorECPMFull, yandexStepFloorECPMGift;

  // Conditions.
  int cfDayActiveIdx = -1;
  std::vector<DayActiveCondition> cfDayActiveCon;
  /// The special windows count sessions for 0, and otherwise play time.
  int specialType = 0;
  std::string specialData;
  std::vector<SpecialConditionShow> listSpecialShow;

private:
  void saveBNConfig() const;
  void saveFullConfig() const;
  void savefull2Cf() const;
  void saveGiftConfig() const;
  void copyCfFullFromOther(const ObjectAdsCf& other);
  void parseBannerTexts();
  void parseFullTexts();
  void parseLaterTexts();
  std::string withRegionalSource(std::string_view step) const;
  void clearDayActive();
  void addDayActive(const DayActiveCondition& condition);
};

} // namespace brixo
