#include "sdk/remote/HandOvers.h"

#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"

namespace brixo::HandOvers {

void setCfNtdayClick(Text) {}

void setCfNtClFbExcluse(Text) {}

void setCfNtCl(Text) {}

void targetTing(Text) {}

void setTypeBnnt(int) {}

void setTimeDeltaLoad(int) {}

void initIdLow(Text) {}

void setCfNtFull(Text) {}

void setCfNtFullFbExcluse(Text) {}

void setCfNtFullFb(Text) {}

void setFbPerPost(int) {}

void initListIds(Text) {}

void setCountShowAudioMob(int) {}

void setFlagCheckDevice4Ads(int flag) {
  AutoPerformanceOptimizer::flagCheckDevice4Ads = flag;
  AutoPerformanceOptimizer::checkChangeLogicAdsLowRam();
}

} // namespace brixo::HandOvers
