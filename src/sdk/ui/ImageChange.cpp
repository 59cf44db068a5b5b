/*
 * Switches a node's picture by index, through a Sprite or an Image, and reports the applied index
 * to the callback. The group calls reach the node and its direct children, and a blink re-arms a
 * timer that alternates two indexes until it is stopped.
 */
#include "sdk/ui/ImageChange.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"

namespace brixo {

REGISTER_COMPONENT(ImageChange);

void ImageChange::onCreate() {
  if (!tmp) tmp = node().find<Image>();
  if (!mSpriteRenderer) mSpriteRenderer = node().find<Sprite>();
}

void ImageChange::ChangeImage(int index) {
  if (!mSpriteRenderer || index < 0 || listSprite.empty()) return;
  // With three pictures, index 5 becomes 2, and the callback hears 2.
  index = std::min(index, static_cast<int>(listSprite.size()) - 1);
  mSpriteRenderer->picture = listSprite[index];
  if (changeCallBack) changeCallBack(index);
}

void ImageChange::ChangeImageUI(int index, bool isNativeSize) {
  if (!tmp) tmp = node().find<Image>();
  if (!tmp || index < 0 || index >= std::ssize(listSprite)) return;
  const Picture sprite = listSprite[index];
  // An empty entry disables the Image and skips the callback; the next entry with a picture
  // enables it again.
  tmp->setEnabled(static_cast<bool>(sprite));
  if (!sprite) return;
  tmp->picture = sprite;
  if (const Ref<Box> box = tmp->node().find<Box>(); box && isNativeSize) box->fit(sprite.size());
  if (changeCallBack) changeCallBack(index);
}

std::vector<Ref<Node>> ImageChange::family() const {
  std::vector<Ref<Node>> nodes{node()};
  nodes.insert(nodes.end(), node().children().begin(), node().children().end());
  return nodes;
}

void ImageChange::ChangeAll(int index, bool isOnUi) {
  for (const Ref<Node>& member : family()) {
    const Ref<ImageChange> icon = member ? member->find<ImageChange>() : nullptr;
    if (icon) isOnUi ? icon->ChangeImageUI(index) : icon->ChangeImage(index);
  }
}

void ImageChange::SetColorAll(Color color) {
  for (const Ref<Node>& member : family()) {
    if (const Ref<Sprite> sprite = member->find<Sprite>()) sprite->color = color;
  }
}

void ImageChange::blink(int index) {
  if (listSprite.size() < 2) return;
  nextBlink_.stop();
  // Armed before the picture changes, so a callback that calls StopFade stops this very switch.
  // The index swings between 1 and 0, hence the need for two pictures.
  nextBlink_ = after(0.3f, [this, index] { blink(1 - index); });
  mSpriteRenderer ? ChangeImage(index) : ChangeImageUI(index);
}

} // namespace brixo
