#include "game/common/CoinCounter.h"

#include "base/Numbers.h"
#include "game/common/DataManager.h"

namespace brixo {

void CoinCounter::follow(Ref<Label> label) {
  goldText = label;
  goldChanged = DataManager::OnAddGold.subscribe(std::bind_front(&CoinCounter::UpdateCoinText, this));
  showStored();
}

void CoinCounter::UpdateCoinText(int startValue, int endValue, float delayTime) {
  lifetime.renew(); // a count that is cut short ends on its own end value
  coinTween.finish();
  if (!goldText) return;
  const auto write = [label = goldText](double amount) { label->text = std::to_string(roundToInt(amount)); };
  // The announced sum misses gold that was held back meanwhile, so the count ends on what may be shown.
  coinTween = tween::value<double>(goldText, startValue, std::max(endValue, 0), 1, write)
                  .delay(delayTime)
                  .then(lifetime, [this] { showStored(); });
}

void CoinCounter::showStored() const {
  if (goldText) goldText->text = std::to_string(DataManager::ShownGold());
}

} // namespace brixo
