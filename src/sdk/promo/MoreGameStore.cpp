/*
 * Keeps one list of advertised games in memory and in the preferences. `parserMoregame` replaces
 * it from a remote text with a higher id, saves it and starts the downloads; `loadMoreGame` brings
 * the saved entries back in a later run. Saving and loading must agree on the `;` between entries
 * and on the text form of `MoreGameOb`.
 */
#include "sdk/promo/MoreGameStore.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/JsonDecoder.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr std::string_view listKey = "my_more_game_data_mem";
constexpr std::string_view buttonImageKey = "my_more_game_btmore_mem";
constexpr StoredInt listId{"my_more_game_id_mem"};
constexpr int iconSize = 100;

MoreGameOb readEntry(const JsonValue& entry) {
  MoreGameOb game;
  game.gameName = entry["name"].asText();
  game.icon = entry["icon"].asText();
  game.gameId = entry["gameId"].asText();
  game.playAbleAds = entry["playAbleAds"].asText();
  game.isStatic = entry["isStatic"].asInt();
  game.linkStore = entry["linkStore"].asText();
  return game;
}

} // namespace

MoreGameStore& moreGameStore() {
  static MoreGameStore store;
  return store;
}

void MoreGameStore::parserMoregame(std::string_view remote) {
  const JsonValue list = JsonDecoder::DecodeText(remote);
  const int id = list["id"].asInt();
  logLine("corvelkit: fir parserMoregame idcf={}, idmem={}", id, listId.get());
  // With 4 stored, a list with id 3 or 4 is ignored and one with id 5 is taken in.
  if (listId >= id) return;
  listMoreGame.clear();
  // Stored before the downloads below, since `downMoreGame` reads this text back from the
  // preferences.
  if (const auto image = list.find("btMore")) prefs().setText(buttonImageKey, image->asText());
  if (const auto games = list.find("games")) {
    for (const JsonValue& entry : games->elements()) listMoreGame.push_back(readEntry(entry));
    saveMoreGame();
    downMoreGame();
  }
  // Stored last: if a broken list throws above, the old id remains and a list with the same id can
  // still be taken in.
  listId = id;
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
  pieces.reserve(listMoreGame.size());
  for (const MoreGameOb& game : listMoreGame) pieces.push_back(game.ToString());
  prefs().setText(listKey, text::join(pieces, ";"));
}

void MoreGameStore::downMoreGame() const {
  logLine("corvelkit: sdkmanager downMoreGame");
  const std::string buttonImage = prefs().getText(buttonImageKey);
  if (text::length(buttonImage) > 10) ImageLoader::loadImageTexture(buttonImage, iconSize, iconSize);
  for (const MoreGameOb& game : listMoreGame) {
    // The image wins when both flags are 1, and an entry with neither still gets its icon below.
    if (game.isStatic == 1) {
      DownLoadUtil::downloadImg(game.playAbleAds);
    } else if (game.playOnClient == 1) {
      DownLoadUtil::downloadText(game.playAbleAds);
    }
    ImageLoader::loadImageTexture(game.icon, iconSize, iconSize);
  }
}

} // namespace brixo
