#pragma once

#include <array>

#include "game/common/CoinCounter.h"

namespace brixo {

/// The gold counter of the menu and the result screens.
class TopUI : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(goldText), FIELD(coinPos), FIELD(coinObj), FIELD(coinObjs)}; }

  void Initialize();
  void UpdateCoinText(int startValue, int endValue, float delayTime) {
    counter.UpdateCoinText(startValue, endValue, delayTime);
  }
  /// Coins fly from there to the counter, and stay on its icon.
  void PlayFX(const Node& startPos);
  void SetActive(bool status);

private:
  Ref<Label> goldText;
  Ref<Node> coinPos, coinObj;
  std::array<Ref<Node>, 5> coinObjs;
  CoinCounter counter;
};

} // namespace brixo
