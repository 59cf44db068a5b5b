#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brixo {

/// What the two rating panels share: five stars, lit from the left, with a button to rate and one to close.
class StarPicker : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(stars), FIELD(countStar), FIELD(star1), FIELD(star2), FIELD(star3),
                  FIELD(star4), FIELD(star5),     FIELD(Rate),  FIELD(Close)};
  }

  virtual void onclickStar(int count);
  virtual void onClickRate() = 0;
  virtual void onClose() { node().hide(); }

protected:
  void onCreate() override;
  void lightStars();
  /// Only a player who likes the game is sent on to the store.
  void askForReviewIfPleased() const;

  int countStar = 0;
  Ref<Button> Rate, Close;

private:
  std::vector<Ref<Image>> stars;
  Ref<Button> star1, star2, star3, star4, star5;
};

} // namespace brixo
