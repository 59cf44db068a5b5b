#include "sdk/remote/HandOvers.h"

#include "sdk/networks/admob/AdsAdmobMy.h"
#include "sdk/networks/admob/AdsAdmobMyLow.h"
#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"

namespace brixo::HandOvers {

void setCfNtdayClick(Text tuning) { AdsAdmobMy::setCfNtdayClick(tuning); }

void setCfNtClFbExcluse(Text tuning) { AdsAdmobMy::setCfNtClFbExcluse(tuning); }

void setCfNtCl(Text tuning) { AdsAdmobMy::setCfNtCl(tuning); }

void targetTing(Text targeting) { AdsAdmobMy::targetTing(targeting); }

void setTypeBnnt(int type) { AdsAdmobMy::setTypeBnnt(type); }

void setTimeDeltaLoad(int seconds) { AdsAdmobMy::timeDeltaLoad = seconds; }

void initIdLow(Text line) {
  if (!AdsHelper::Exists()) return;
  if (auto* lower = dynamic_cast<AdsAdmobMyLow*>(AdsHelper::Instance().adsAdmobMyLower.get())) lower->initIdLow(line);
}

void setCfNtFull(Text tuning) { AdsAdmobMy::setCfNtFull(tuning); }

void setCfNtFullFbExcluse(Text tuning) { AdsAdmobMy::setCfNtFullFbExcluse(tuning); }

void setCfNtFullFb(Text) {}

void setFbPerPost(int) {}

void initListIds(Text) {}

void setCountShowAudioMob(int) {}

void setFlagCheckDevice4Ads(int flag) {
  AutoPerformanceOptimizer::flagCheckDevice4Ads = flag;
  AutoPerformanceOptimizer::checkChangeLogicAdsLowRam();
}

} // namespace brixo::HandOvers
