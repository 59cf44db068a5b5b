#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace brixo {

/// An icon with states: it switches its node's Sprite or Image between the pictures of a list.
class ImageChange : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(listSprite), FIELD(mSpriteRenderer), FIELD(tmp)}; }

  /// On the Sprite. An index past the end means the last picture.
  void ChangeImage(int index);
  /// On the Image, which an empty entry hides. An index past the end does nothing.
  void ChangeImageUI(int index, bool isNativeSize = false);
  /// Here and on the direct children.
  void ChangeAll(int index, bool isOnUi);
  void SetColorAll(Color color);
  void SetDefautColor() { SetColorAll({1, 1, 1, 1}); }

  /// Blinks between the first two pictures.
  void Fade() { FadeIn(); }
  void FadeIn() { blink(1); }
  void FadeOut() { blink(0); }
  void StopFade() { nextBlink_.stop(); }

  std::vector<Picture> listSprite;
  /// Hears the index that was applied.
  std::function<void(int)> changeCallBack;

private:
  void onCreate() override;
  void blink(int index);
  std::vector<Ref<Node>> family() const;

  Ref<Sprite> mSpriteRenderer;
  Ref<Image> tmp;
  Task nextBlink_;
};

} // namespace brixo
