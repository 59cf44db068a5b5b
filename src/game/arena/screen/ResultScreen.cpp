#include "game/arena/screen/ResultScreen.h"

#include "engine/window/Display.h"
#include "game/common/AudioManager.h"
#include "game/common/DataManager.h"
#include "sdk/core/SdkUtil.h"

namespace brixo::ZAV {

void ResultScreen::Initialize(UIManager&) {
  leaderBoard->Initialize(3);
  const Display& display = service<Display>();
  const bool isLong = display.width >= 1 && static_cast<double>(display.height) / display.width > 1.9;
  if (SdkUtil::isiPad() || isLong) otherGame->hide();
}

/// A screen left before it faded in still shows its reward, on the counters of the next.
void ResultScreen::Deactive() {
  ScreenUI::Deactive();
  leaderBoard->Deactive();
  heldReward.show(0);
}

void ResultScreen::fadeIn(int reward, std::function<void()> onShown) {
  node().show();
  coinReward->text = std::to_string(reward);
  canvasGroup->alpha = 0;
  canvasGroup->fadeTo(1, 0.5f).then(this, std::move(onShown));
  leaderBoard->Active();
  playSound(jingle);
}

} // namespace brixo::ZAV
