#include "sdk/promo/MoreGameStore.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"

namespace brixo {
namespace {

constexpr std::string_view listKey = "my_more_game_data_mem";
constexpr int iconSize = 100;

} // namespace

MoreGameStore& moreGameStore() {
  static MoreGameStore store;
  return store;
}

void MoreGameStore::loadMoreGame() {
  logLine("corvelkit: sdkmanager loadMoreGame");
  for (const std::string& piece : text::split(prefs().getText(listKey), ";")) {
    if (MoreGameOb game; game.fromString(piece)) listMoreGame.push_back(std::move(game));
  }
}

void MoreGameStore::saveMoreGame() const {
  logLine("corvelkit: sdkmanager saveMoreGame");
  std::vector<std::string> pieces;
  for (const MoreGameOb& game : listMoreGame) pieces.push_back(game.ToString());
  prefs().setText(listKey, text::join(pieces, ";"));
}

void MoreGameStore::downMoreGame() const {
  logLine("corvelkit: sdkmanager downMoreGame");
  const std::string buttonImage = prefs().getText("my_more_game_btmore_mem");
  if (text::length(buttonImage) > 10) ImageLoader::loadImageTexture(buttonImage, iconSize, iconSize);
  for (const MoreGameOb& game : listMoreGame) {
    if (game.isStatic == 1) {
      DownLoadUtil::downloadImg(game.playAbleAds);
    } else if (game.playOnClient == 1) {
      DownLoadUtil::downloadText(game.playAbleAds);
    }
    ImageLoader::loadImageTexture(game.icon, iconSize, iconSize);
  }
}

} // namespace brixo
