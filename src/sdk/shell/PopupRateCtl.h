#pragma once

#include <functional>

#include "sdk/core/StoredInt.h"
#include "sdk/shell/StarPicker.h"

namespace brixo {

/// Asks for a rating after chosen levels, until the player has given one.
class PopupRateCtl : public StarPicker {
public:
  static constexpr auto fields() { return StarPicker::fields() + Fields{FIELD(popup), FIELD(bgImg)}; }

  /// 1 once the player has rated.
  static constexpr StoredInt hasRated{"is_show_rate"};

  /// Opens it with five stars chosen. The close button comes a little later.
  void SetActionBackClose(std::function<void()> onClose);
  void onclickStar(int count) override;
  void onClickRate() override;
  void onClose() override;

private:
  void onDisable() override;
  Routine offerClose();

  Ref<Node> popup;
  Ref<Image> bgImg;
  std::function<void()> OnClose;
};

} // namespace brixo
