/*
 * Turns a tap on one of five buttons into a count and shows that many star images. What rating
 * does is left to the subclasses.
 */
#include "sdk/shell/StarPicker.h"

#include "sdk/core/StoreLinks.h"

namespace brixo {

void StarPicker::onCreate() {
  int count = 0;
  for (const Ref<Button>& star : {star1, star2, star3, star4, star5}) {
    // Each handler captures its own number, from 1 to 5.
    star->onClick([this, count = ++count] { onclickStar(count); });
  }
  Rate->onClick([this] { onClickRate(); });
  Close->onClick([this] { onClose(); });
}

void StarPicker::onclickStar(int count) {
  countStar = count;
  lightStars();
}

void StarPicker::lightStars() {
  for (int index = 0; index < std::ssize(stars); ++index) stars[index]->node().setShown(index < countStar);
}

void StarPicker::askForReviewIfPleased() const {
  // Four or five stars pass.
  if (countStar > 3) StoreLinks::rate();
}

} // namespace brixo
