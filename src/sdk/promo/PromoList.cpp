/*
 * Keeps the promotion list as one JSON text in the preferences. What storedForm writes is read
 * back by PromoGameOb::getGameObFromData, so a key changed in one must change in the other.
 */
#include "sdk/promo/PromoList.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

constexpr std::string_view listKey = "cf_game_promo";

std::string storedForm(const PromoGameOb& game) {
  // An address of three characters or fewer is left out together with its key. The member brings
  // its own trailing comma, so the object stays valid JSON with or without it.
  const auto image = [](std::string_view key, const std::string& address) {
    return text::length(address) > 3 ? fmt::format(R"("{}":{},)", key, jsonQuote(address)) : "";
  };
  return fmt::format(R"({{"name":{},"pkg":{},"appid":{},"icon":{},"link":{},{}{}"des":{}}})", jsonQuote(game.name),
                     jsonQuote(game.pkg), jsonQuote(game.appid), jsonQuote(game.icons), jsonQuote(game.link),
                     image("ad_h", game.imgH), image("ad_v", game.imgV), jsonQuote(game.des));
}

} // namespace

std::optional<PromoList::Games> PromoList::load() {
  const auto entries = JsonValue::tryParse(prefs().getText(listKey)).value_or(JsonValue()).find("games");
  if (!entries || !entries->isArray()) return std::nullopt;
  Games games;
  // The whole list is built before it is assigned, so a throw halfway leaves `games` empty and not
  // half filled.
  logFailureOf([&] { games = PromoGameOb::listFromData(*entries); });
  return games;
}

void PromoList::store(const Games& games) {
  std::vector<std::string> entries;
  for (const PromoGameOb& game : games) entries.push_back(storedForm(game));
  prefs().setText(listKey, fmt::format(R"({{"games":[{}]}})", text::join(entries, ",")));
}

void PromoList::clear() {
  for (const std::string_view key : {listKey, nextKey, nextNativeKey}) prefs().setText(key, "");
}

bool PromoList::isTurnOf(const PromoGameOb& game, const std::string& mark) {
  return text::length(mark) < 5 || mark == game.pkg;
}

void PromoList::downLoadIconPromoGame(const Games& games, const std::string& pkg) {
  // An unknown package gives `games.size()`, as does an empty list, and the return below then also
  // keeps the modulo from dividing by zero.
  const size_t first = pkg.empty() ? 0 : std::ranges::find(games, pkg, &PromoGameOb::pkg) - games.begin();
  if (first == games.size()) return;
  for (size_t step = 0; step < 5; ++step) {
    // Wraps at the end: with 8 games and `first` = 6 the steps visit 6, 7, 0, 1 and 2.
    const PromoGameOb& game = games[(first + step) % games.size()];
    if (!game.hasCachedIcon())
      ImageLoader::loadImageTexture(game.getImg(0), PromoGameOb::iconSize, PromoGameOb::iconSize);
  }
}

} // namespace brixo
