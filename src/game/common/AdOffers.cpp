#include "game/common/AdOffers.h"

namespace brixo {

void showInterstitial(std::string, int) {}

int showRewarded(std::string, int, Owner, std::function<void()>) { return -2; }

} // namespace brixo
