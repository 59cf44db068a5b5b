/*
 * Fills the adapter's placement lists, one step of a table for each kind of ad. A step names the
 * dictionary, the member of the remote configuration with its lines, the built-in lines and what
 * else has to happen. setUpAll empties the dictionaries and runs all steps; refresh first works
 * out which steps have new units and then runs those, along with the steps that keep no such flag.
 * Both go through run, which checks the adapter and catches failures, and fill, which does the
 * work. Some steps also send click tuning to the plugin.
 */
#include "sdk/networks/admob/PlacementSetUp.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/networks/admob/AdmobTuning.h"
#include "sdk/networks/admob/UnitLists.h"

namespace brixo {

// One row of the table. The members with a default can be left out of a row, and a null pointer
// among them means that there is nothing to do.
struct PlacementSetUp::Step {
  Dictionary dictionary;
  // A pointer to a member, so the text is looked up in the current configuration whenever the step
  // needs it.
  std::string ObjectAdsCf::*configured;
  TextSetting builtIn;
  // The first is logged with the configured lines behind it, the second is the label for a
  // failure.
  const char *openingLine, *failureLine;
  /// A step without these two runs at every refresh.
  const char* refreshLine = nullptr;
  // Names the flag in AdmobState that refresh sets and then tests for this step.
  AdmobState::Flag isNew = nullptr;
  // Two lists change how the lines are read and cut the built-in ones to their first units. A
  // chained twin is made from the configured lines.
  bool hasTwoLists = false, hasChainedTwin = false;
  /// A failure skips the first, but not the second.
  void (*followUp)(AdsBase&) = nullptr;
  void (*inAnyCase)() = nullptr;

  UnitLists listsOf(AdsBase& adapter) const { return {adapter, dictionary, hasTwoLists}; }
};

namespace {

using Step = PlacementSetUp::Step;

void tuneNativeBanner(AdsBase&) { AdmobTuning::setTypeBnnt(prefs().getInt("cf_bnnt_showmedia")); }

// The fallback has the four pieces that setCfNtCl asks for, so it is never ignored as too short.
void tuneNativeCollapsible() { AdmobTuning::setCfNtCl(prefs().getText("mem_cf_ntcl_flic", "20,85,2,50")); }

// The fallback is sent as the numbers 6 and 5, the text "0" and the number 2.
void tuneCollapsible(AdsBase&) { AdmobTuning::setCfNtClFbExcluse(prefs().getText("cf_ntcl_fb_excluse", "6;5;0;2")); }

// The two native full-screen steps share this tuning, and only one of them sends the table by
// days. The five pieces of the first fallback are enough, as setCfNtFull supplies the sixth.
void tuneNativeClicks(bool withDays) {
  AdmobTuning::setCfNtFull(prefs().getText("mem_cf_ntfull_lic", "30,105,70,2,10"));
  if (withDays) AdmobTuning::setCfNtdayClick(prefs().getText("mem_cf_nt_dayflic", "2,10,4;3,25,4;4,40,3;5,50,2"));
  AdmobTuning::setCfNtFullFbExcluse(prefs().getText("cf_ntfull_fb_excluse", "8;8;7"));
}

void tuneNativeFull(AdsBase&) { tuneNativeClicks(true); }
void tuneNativeIcon(AdsBase&) { tuneNativeClicks(false); }

// Changes nothing; it logs how many placements the step has left in the dictionary.
void countNativeCollapsibles(AdsBase& adapter) {
  logLine("corvelkit: ads bnclnt admobmy init dicPLNativeCl={}", adapter.dicPLNativeCl.size());
}

// Gives each native placement a second one under its name with "_more" behind it: "home" gets
// "home_more".
void makeMoreTwins(AdsBase& adapter) {
  UnitLists lists(adapter, &AdsBase::dicPLNative);
  for (const auto& [name, record] : Placements<AdPlacementNative>(adapter.dicPLNative)) {
    // This step runs at every refresh and so meets the twins of earlier runs. Without the check
    // "home_more" would get a twin "home_more_more".
    if (name.ends_with("_more")) continue;
    lists.makeTwin(*record, name + "_more");
    // The twin takes over the isShow of its original. It is fetched with at, so makeTwin must have
    // entered it by now.
    adapter.dicPLNative.at(name + "_more")->isShow = record->isShow;
  }
  logLine("corvelkit: ads native admobmy init dicPLNative={}", adapter.dicPLNative.size());
}

// Only logs. The units are joined with a comma after each, so A and B appear as "A,B,".
void listRewarded(AdsBase& adapter) {
  for (const auto& [name, record] : adapter.dicPLGift) {
    std::string ids;
    for (const std::string& id : record->adECPM.ids()) ids += id + ",";
    logLine("corvelkit: ads gift admobmy init pl={};{}", name, ids);
  }
}

/// The line with only the first unit of each list: "name,-1,A|B;C|D" gives "name,-1,A;C".
std::string withFirstUnits(std::string_view line) {
  std::vector<std::string> lists = text::split(line, ";");
  // A list without the sign stays whole, because find then gives npos and substr takes everything
  // up to the end.
  for (std::string& list : lists) list = list.substr(0, list.find('|'));
  return text::join(lists, ";");
}

// A plain step: lines go into one list for each placement, with no twin and nothing to do
// afterwards. The steps below that name no more members than this work in the same way.
const Step initOpenAd{.dictionary = &AdsBase::dicPLOpenAd,
                      .configured = &ObjectAdsCf::adCfPlacementOpen,
                      .builtIn = AdIdsConfig::AdmobPlOpenAd,
                      .openingLine = "corvelkit: ads full admobmy init adCfPlacementOpen=",
                      .failureLine = "corvelkit: ads full openad admobmy initopenad ex=",
                      .refreshLine = "corvelkit: ads admob rcv new open",
                      .isNew = &AdmobState::openadisnew};

const Step initBannerNm{.dictionary = &AdsBase::dicPLBanner,
                        .configured = &ObjectAdsCf::adCfPlacementBanner,
                        .builtIn = AdIdsConfig::AdmobPlBanner,
                        .openingLine = "corvelkit: ads bn admobmy adCfPlacementBanner=",
                        .failureLine = "corvelkit: ads bn admobmy initBanner ex=",
                        .refreshLine = "corvelkit: ads admob rcv new bn",
                        .isNew = &AdmobState::bnnmisnew};

// The tuning is a follow-up, so it is sent after the lists are filled and left out if that fails.
const Step initBnNt{.dictionary = &AdsBase::dicPLBnNt,
                    .configured = &ObjectAdsCf::adCfPlacementBnNt,
                    .builtIn = AdIdsConfig::AdmobPlBnNt,
                    .openingLine = "corvelkit: ads bnnt admobmy adCfPlacementBnNt=",
                    .failureLine = "corvelkit: ads bnnt admobmy initBnNt ex=",
                    .refreshLine = "corvelkit: ads admob rcv new bnnt",
                    .isNew = &AdmobState::bnntisnew,
                    .followUp = tuneNativeBanner};

// The count is a follow-up and is dropped on a failure, but the click tuning is sent even then.
const Step initNativeCl{.dictionary = &AdsBase::dicPLNativeCl,
                        .configured = &ObjectAdsCf::adCfPlacementNattiveCl,
                        .builtIn = AdIdsConfig::AdmobPlBnNativeCl,
                        .openingLine = "corvelkit: ads bnclnt admobmy init stepFloorECPMNativeCl=",
                        .failureLine = "corvelkit: ads bnclnt admobmy initNativeCl ex=",
                        .refreshLine = "corvelkit: ads admob rcv new ntcl",
                        .isNew = &AdmobState::bnntclisnew,
                        .followUp = countNativeCollapsibles,
                        .inAnyCase = tuneNativeCollapsible};

// Its follow-up tunes the area for the native collapsible banner, so that setting is sent when
// this step runs, and not with initNativeCl.
const Step initBannerCl{.dictionary = &AdsBase::dicPLCl,
                        .configured = &ObjectAdsCf::adCfPlacementCollapse,
                        .builtIn = AdIdsConfig::AdmobPlCl,
                        .openingLine = "corvelkit: ads bncl admobmy adCfPlacementCollapse=",
                        .failureLine = "corvelkit: ads bncl admobmy initBanner collapse ex=",
                        .refreshLine = "corvelkit: ads admob rcv new open cl",
                        .isNew = &AdmobState::bnclisnew,
                        .followUp = tuneCollapsible};

const Step initBannerRect{.dictionary = &AdsBase::dicPLRect,
                          .configured = &ObjectAdsCf::adCfPlacementRect,
                          .builtIn = AdIdsConfig::AdmobPlRect,
                          .openingLine = "corvelkit: ads rect admobmy adCfPlacementRect=",
                          .failureLine = "corvelkit: ads rect admobmy initBanner Rect ex=",
                          .refreshLine = "corvelkit: ads admob rcv new rect",
                          .isNew = &AdmobState::bnrectisnew};

const Step initRectNt{.dictionary = &AdsBase::dicPLRectNt,
                      .configured = &ObjectAdsCf::adCfPlacementRectNt,
                      .builtIn = AdIdsConfig::AdmobPlRectNt,
                      .openingLine = "corvelkit: ads rectnt admobmy initRectNt adCfPlacementRectNt=",
                      .failureLine = "corvelkit: ads rectnt admobmy initRectNt ex=",
                      .refreshLine = "corvelkit: ads admob rcv new rect native",
                      .isNew = &AdmobState::rectntisnew};

// Without isNew and refreshLine this step runs at every refresh, and no line announces it. Its
// follow-up therefore has to bear being repeated.
const Step initNative{.dictionary = &AdsBase::dicPLNative,
                      .configured = &ObjectAdsCf::adCfPlacementNative,
                      .builtIn = AdIdsConfig::AdmobPlNative,
                      .openingLine = "corvelkit: ads native admobmy init stepFloorECPMNative=",
                      .failureLine = "corvelkit: ads native admobmy initBanner ex=",
                      .followUp = makeMoreTwins};

// Its flag has a second use: refresh also hands it to the ads helper as isNtfullNewId.
const Step initNativeFull{.dictionary = &AdsBase::dicPLNtFull,
                          .configured = &ObjectAdsCf::adCfPlacementNtFull,
                          .builtIn = AdIdsConfig::AdmobPlNtFull,
                          .openingLine = "corvelkit: ads fullnt admobmy init adCfPlacementNtFull=",
                          .failureLine = "corvelkit: ads fullnt admobmy initNativeFull ex=",
                          .refreshLine = "corvelkit: ads admob rcv new ntfull",
                          .isNew = &AdmobState::nativefullisnew,
                          .hasChainedTwin = true,
                          .followUp = tuneNativeFull};

// Built like the step before, but its follow-up leaves out the table by days.
const Step initNativeIcFull{.dictionary = &AdsBase::dicPLNtIcFull,
                            .configured = &ObjectAdsCf::adCfPlacementNtIcFull,
                            .builtIn = AdIdsConfig::AdmobPlNtIcFull,
                            .openingLine = "corvelkit: ads fullntic admobmy init adCfPlacementNtIcFull=",
                            .failureLine = "corvelkit: ads fullntic admobmy initNativeFull ex=",
                            .refreshLine = "corvelkit: ads admob rcv new nticfull",
                            .isNew = &AdmobState::nativeicfullisnew,
                            .hasChainedTwin = true,
                            .followUp = tuneNativeIcon};

// With two lists for each placement, the built-in lines are cut by withFirstUnits while the
// configured ones go in whole.
const Step initNativePgFull{.dictionary = &AdsBase::dicPLNtPgFull,
                            .configured = &ObjectAdsCf::adCfPlacementNtPgFull,
                            .builtIn = AdIdsConfig::AdmobPlNtPgFull,
                            .openingLine = "corvelkit: ads fullntpg admobmy init adCfPlacementFullNtPg=",
                            .failureLine = "corvelkit: ads fullntpg admobmy initNativePgFull ex=",
                            .refreshLine = "corvelkit: ads admob rcv new native pg full",
                            .isNew = &AdmobState::ntpgfullisnew,
                            .hasTwoLists = true};

// The built-in lines are AdmobPlFullAll, while AdsAdmobMyLow fills its own dicPLFull from
// AdmobPlFullImg.
const Step initFull{.dictionary = &AdsBase::dicPLFull,
                    .configured = &ObjectAdsCf::adCfPlacementFull,
                    .builtIn = AdIdsConfig::AdmobPlFullAll,
                    .openingLine = "corvelkit: ads full admobmy init adCfPlacementFull=",
                    .failureLine = "corvelkit: ads full admobmy initFull ex=",
                    .refreshLine = "corvelkit: ads admob rcv new full",
                    .isNew = &AdmobState::fullisnew};

const Step initFullRwInter{.dictionary = &AdsBase::dicPLFullRwInter,
                           .configured = &ObjectAdsCf::adCfPlacementFullRwInter,
                           .builtIn = AdIdsConfig::AdmobPlFullRwInter,
                           .openingLine = "corvelkit: ads fullrwin admobmy init adCfPlacementFullRwInter=",
                           .failureLine = "corvelkit: ads fullrwin admobmy initFullRwInter ex=",
                           .refreshLine = "corvelkit: ads admob rcv new full Rw Inter",
                           .isNew = &AdmobState::fullRwInterisnew};

const Step initFullRwRw{.dictionary = &AdsBase::dicPLFullRwRw,
                        .configured = &ObjectAdsCf::adCfPlacementFullRwRw,
                        .builtIn = AdIdsConfig::AdmobPlFullRwRw,
                        .openingLine = "corvelkit: ads fullrwrw admobmy init adCfPlacementFullRwRw=",
                        .failureLine = "corvelkit: fullrwrwadmobmy initFullRwRw ex=",
                        .refreshLine = "corvelkit: ads admob rcv new full Rw Rw",
                        .isNew = &AdmobState::fullRwRwisnew};

// The follow-up only writes the placements and their units to the log.
const Step initGift{.dictionary = &AdsBase::dicPLGift,
                    .configured = &ObjectAdsCf::adCfPlacementGift,
                    .builtIn = AdIdsConfig::AdmobPlGift,
                    .openingLine = "corvelkit: ads gift admobmy init adCfPlacementGift=",
                    .failureLine = "corvelkit: ads gift admobmy initGift ex=",
                    .refreshLine = "corvelkit: ads admob rcv new gift",
                    .isNew = &AdmobState::giftisnew,
                    .followUp = listRewarded};

// Like initNativePgFull, it keeps two unit lists for each placement and cuts the built-in lines.
const Step initNativeGift{.dictionary = &AdsBase::dicPLNtGift,
                          .configured = &ObjectAdsCf::adCfPlacementNtGift,
                          .builtIn = AdIdsConfig::AdmobPlNtGift,
                          .openingLine = "corvelkit: ads gift nt admobmy init adCfPlacementNtGift=",
                          .failureLine = "corvelkit: ads gift nt admobmy initNativeGift ex=",
                          .refreshLine = "corvelkit: ads admob rcv new native gift",
                          .isNew = &AdmobState::giftnativeisnew,
                          .hasTwoLists = true};

// A step takes part only if its address stands here, and the steps run in this order. There are
// sixteen, one more than the formats of AdsAdmobMy, because initNative fills a list that none of
// them serves.
const Step* const steps[] = {&initOpenAd,      &initBannerNm,     &initBnNt,         &initNativeCl,
                             &initBannerCl,    &initBannerRect,   &initRectNt,       &initNative,
                             &initNativeFull,  &initNativeIcFull, &initNativePgFull, &initFull,
                             &initFullRwInter, &initFullRwRw,     &initGift,         &initNativeGift};

} // namespace

void PlacementSetUp::setUpAll() {
  // All lists are emptied before the first step runs. This happens whatever the adapter's type,
  // although run does nothing for a type other than admob. The lambda is generic so that one body
  // fits the different dictionaries.
  for (const Step* step : steps) step->dictionary.open(host_.adapter, [](auto& dic) { dic.clear(); });
  for (const Step* step : steps) run(*step);
}

void PlacementSetUp::refresh() {
  for (const Step* step : steps) {
    // Compared before any step runs, because fill puts these same lines into the list and the
    // difference would be gone. The flag is written either way, so one still set from earlier is
    // cleared when the lines bring nothing new.
    if (step->isNew) host_.state.*step->isNew = step->listsOf(host_.adapter).lacksAnyOf(configuredLines(*step));
  }
  // Placed between the loops, so the helper gets the result of this comparison before the lists
  // are refilled.
  if (host_.ads()) host_.ads()->isNtfullNewId = host_.state.nativefullisnew ? 1 : 0;
  for (const Step* step : steps) {
    // Passes over a step whose lines are already known. A step without a flag is not held back
    // here.
    if (step->isNew && !(host_.state.*step->isNew)) continue;
    if (step->refreshLine) logLine(step->refreshLine);
    run(*step);
  }
}

void PlacementSetUp::run(const Step& step) {
  // Leaves before the tuning as well, so for an adapter of another type inAnyCase is not called
  // either.
  if (host_.adapter.adsType != adId::admob) return;
  // Ends a failure at this step, so the steps after it still run. What had been added before the
  // failure is not taken back.
  logFailureOf([&] { fill(step); }, step.failureLine);
  if (step.inAnyCase) step.inAnyCase();
}

// The order matters: configured lines, built-in lines, twin, then the follow-up, which may read
// the finished dictionary.
void PlacementSetUp::fill(const Step& step) {
  const std::string lines = configuredLines(step);
  logLine("{}{}", step.openingLine, lines);
  UnitLists lists = step.listsOf(host_.adapter);
  lists.add(lines, true);
  // Added second and with false for replacing ids, so that the configured units keep their place
  // where both name the same placement. For two lists, "name,-1,A|B;C|D" is added as
  // "name,-1,A;C".
  lists.add(step.hasTwoLists ? withFirstUnits(step.builtIn.read()) : step.builtIn.read(), false);
  // Made from the configured lines alone. The count it returns is not used here, while
  // AdsAdmobMyLow logs it.
  if (step.hasChainedTwin) lists.makeChainedTwin(lines);
  if (step.followUp) step.followUp(host_.adapter);
}

std::string PlacementSetUp::configuredLines(const Step& step) const {
  // The arrow binds first, then the star, then the member pointer: the object behind currConfig is
  // taken, and from it the text that the step names. Without a helper the result is empty, and the
  // built-in lines are the ones left to fill the list.
  return host_.ads() ? *host_.ads()->currConfig.*step.configured : "";
}

} // namespace brixo
