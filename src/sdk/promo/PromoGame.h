#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/promo/PromoGameOb.h"

namespace brixo {

/// A button that shows a promoted game's icon, flips through its other pictures and opens its page.
class PromoGame : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(uiBt), FIELD(uiImg), FIELD(spDefault)}; }

  void intitGame(Ref<Button> button, Ref<Image> image, PromoGameOb game);
  void intitGame(PromoGameOb game);
  /// Makes itself visible once it has the icon, which it loads unless it is given.
  void show(const Picture& sprite = {});
  void loadNextImgs();
  void onclickOtherGame();

  const std::optional<PromoGameOb>& game() const { return gameOb; }

private:
  void onEnable() override;
  /// `arrived` is called only with a picture, and only while the button is about the same game.
  void load(size_t index, std::function<void(const Picture&)> arrived);
  void showFirstImage(const Picture& sprite);
  void dropImages();
  Routine aniGame();

  std::optional<PromoGameOb> gameOb;
  Ref<Button> uiBt;
  Ref<Image> uiImg;
  /// Stands in until the icon has come.
  Picture spDefault;
  size_t idxImg = 0;
  bool isani = false, isLoadOk = false;
  /// Counts up whenever the requests under way lose their meaning.
  int generation_ = 0;
};

} // namespace brixo
