#pragma once

#include <string>

/// Remote values on their way to the adapters and the other components that take them at once. Each skips whoever is
/// not in the scene.
namespace brixo::HandOvers {

using Text = const std::string&;

// To the AdMob adapters.
void setCfNtdayClick(Text tuning);
void setCfNtClFbExcluse(Text tuning);
void setCfNtCl(Text tuning);
void targetTing(Text targeting);
void setTypeBnnt(int type);
void setTimeDeltaLoad(int seconds);
void initIdLow(Text line);

// To the AdMob adapter, and to those of the absent networks.
void setCfNtFull(Text tuning);
void setCfNtFullFbExcluse(Text tuning);
void setCfNtFullFb(Text tuning);
void setFbPerPost(int percent);

// To the billboards, the audio ads and the low-end tuning.
void initListIds(Text ids);
void setCountShowAudioMob(int count);
void setFlagCheckDevice4Ads(int flag);

} // namespace brixo::HandOvers
