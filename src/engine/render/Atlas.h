#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brixo {

class Texture;

/// Where a picture or a letter lies in the atlas. Transparent margins are left out, since they cost time to draw.
struct Patch {
  SDL_Texture* texture = nullptr;
  /// What is left of it: shares of the picture from its bottom left, or of the em from the letter's origin.
  Rect cover;
  /// The texture coordinates of `cover`.
  Rect texels;
  /// Set for a picture that is one colour all over.
  std::optional<Color> plain;

  Vec2 texelAt(Vec2 point) const {
    return {texels.x + (point.x - cover.x) / cover.width * texels.width,
            texels.y + (point.y - cover.y) / cover.height * texels.height};
  }
};

/// Rasterises pictures and letters when they are first drawn, at about the size at which they appear, and packs them
/// into shared pages. A patch is good until the next `beginFrame`.
///
/// A frame can be surveyed first, by painting it between `beginSurvey` and `endSurvey`: that changes nothing here, and
/// the pictures that it finds new are then rasterised all at once, side by side on several threads. The first frame
/// of a mode meets dozens. Letters are left to the frame itself, since the typeface serves one thread.
class Atlas {
public:
  explicit Atlas(SDL_Renderer* target);
  ~Atlas();

  /// Lets go of what has not been drawn for a while, and starts the pages afresh once they have spilled over.
  void beginFrame();
  /// Leftovers of earlier frames have pushed this one onto more pages than it needs.
  bool hasSpilledOver() const { return pages_.size() > pagesNeeded_; }

  /// Until `endSurvey`, what is asked for is only noted, and draws as nothing.
  void beginSurvey() { surveys_ = true; }
  /// Rasterises the new pictures that the survey found.
  void endSurvey();

  /// `scale` is the screen's pixels to one of the picture's.
  const Patch& picture(const Picture& picture, float scale);
  /// `outline` and `drop` are shares of the em.
  const Patch& letter(char32_t code, float emPixels, float outline, float drop);
  const Patch& white();

private:
  class Page;

  struct Entry {
    Patch patch;
    /// Framed by one pixel for the filter. Kept, so that starting the pages afresh rasterises nothing.
    Bitmap pixels;
    /// For what is too large to share a page.
    std::unique_ptr<Texture> own;
    int lastFrame = 0;
  };

  /// The last answer for a picture in this frame. A crowd asks for the same few again and again.
  struct Recent {
    std::uint32_t id = 0;
    float scale = 0;
    const Patch* patch = nullptr;
  };

  /// A picture to rasterise at a scale, for an entry under `key`.
  struct Later {
    std::uint64_t key;
    Picture picture;
    float scale;
    Entry entry;
    bool isDone;
  };

  const Patch& findPicture(const Picture& picture, float scale);
  const Patch& find(std::uint64_t key, auto rasterise);
  static Entry rasterisePicture(const Picture& picture, float scale);
  static Entry rasteriseLetter(char32_t code, int emPixels, float outline, float drop);
  void upload(Entry& entry);

  SDL_Renderer* target_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::array<Recent, 256> recent_;
  std::vector<std::unique_ptr<Page>> pages_;
  size_t pagesNeeded_ = 1;
  bool restarted_ = true;
  int frame_ = 0;
  bool surveys_ = false;
  std::vector<Later> later_;
};

} // namespace brixo
