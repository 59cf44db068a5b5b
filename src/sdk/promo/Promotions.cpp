/*
 * Chooses promoted games from the stored list. parserPromo takes in a remote list, getGamePromo
 * holds on to one game until nextGamePromo drops it, and getListGamePromo walks through the list
 * from call to call. Two preferences carry the progress between runs: the package whose turn is
 * next, and the position where the walk goes on. Both ways of choosing consult `promoClicks`, so a
 * click on one side also changes what the other offers.
 */
#include "sdk/promo/Promotions.h"

#include <algorithm>

#include "base/Log.h"
#include "sdk/core/JsonDecoder.h"
#include "sdk/core/StoredInt.h"
#include "sdk/promo/PromoReports.h"

namespace brixo {
namespace {

using PromoList::Games;

constexpr StoredInt listVersion{"mem_ver_gamepromo"}, listStart{"mem_idx_promo_ed"};

// Compares packages only: a list that merely drops or reorders games, or changes their texts, has
// nothing new.
bool hasNewPackage(const Games& games, const Games& old) {
  return std::ranges::any_of(
      games, [&](const PromoGameOb& game) { return std::ranges::find(old, game.pkg, &PromoGameOb::pkg) == old.end(); });
}

// Looks from the game after `picked` and wraps round to it last: with 3 games and `picked` = 1 it
// tries 2, 0 and 1. As takeTurn passes only a game that was not clicked, the mark at worst names
// that game again.
void passTurnOn(const Games& games, size_t picked) {
  if (games.size() < 2) return;
  for (size_t step = 1; step <= games.size(); ++step) {
    const std::string& pkg = games[(picked + step) % games.size()].pkg;
    if (!promoClicks.has(pkg)) return prefs().setText(PromoList::nextKey, pkg);
  }
}

/// The game whose turn it is, else the first that was not clicked.
std::optional<PromoGameOb> takeTurn(const Games& games) {
  const std::string mark = prefs().getText(PromoList::nextKey);
  std::optional<PromoGameOb> fallback;
  for (size_t i = 0; i < games.size(); ++i) {
    if (promoClicks.has(games[i].pkg)) continue;
    if (PromoList::isTurnOf(games[i], mark)) {
      passTurnOn(games, i);
      return games[i];
    }
    // Needed when the mark names a game that was clicked in the meantime or is no longer in the
    // list.
    if (!fallback) fallback = games[i];
  }
  return fallback;
}

/// Walks on from `position`, which it moves, until it has `count` games that were not clicked or has seen all.
Games gatherFrom(const Games& games, size_t& position, size_t count) {
  Games fresh, clicked;
  // `position` must lie inside the list, but an empty list never enters the loop, so the modulo is
  // not reached with zero.
  for (size_t step = 0; step < games.size() && fresh.size() < count; ++step) {
    PromoGameOb game = games[position];
    game.imgH = game.imgV = "";
    (promoClicks.has(game.pkg) ? clicked : fresh).push_back(std::move(game));
    position = (position + 1) % games.size();
  }
  // Clicked games only fill the gap: for a `count` of 4 with 2 fresh and 3 clicked games, 2 of the
  // clicked ones stay. The loop stops at `count` fresh games, so the subtraction cannot wrap below
  // zero.
  clicked.resize(std::min(clicked.size(), count - fresh.size()));
  fresh.insert(fresh.end(), clicked.begin(), clicked.end());
  return fresh;
}

} // namespace

Promotions& promotions() {
  static Promotions shared;
  return shared;
}

void Promotions::parserPromo(std::string_view remote) {
  logLine("corvelkit: fir cf_game_promo");
  const JsonValue list = JsonDecoder::DecodeText(remote);
  if (const int version = list.has("ver") ? list["ver"].asInt() : 0; version > listVersion) {
    gamePromoCurr.reset();
    listVersion = version;
    // With the stored list gone, the comparison below runs against an empty one, so a higher
    // version gets its games stored even if their packages are all known.
    PromoList::clear();
  }
  const Games games = list.has("games") ? PromoGameOb::listFromData(list["games"]) : Games();
  if (!hasNewPackage(games, PromoList::load().value_or(Games()))) return;
  PromoList::store(games);
  nextGamePromo();
}

std::optional<PromoGameOb> Promotions::getGamePromo() {
  if (gamePromoCurr) return gamePromoCurr;
  const Games games = PromoList::load().value_or(Games());
  gamePromoCurr = takeTurn(games);
  if (gamePromoCurr) PromoList::downLoadIconPromoGame(games, gamePromoCurr->pkg);
  return gamePromoCurr;
}

std::optional<PromoGameOb> Promotions::nextGamePromo() {
  gamePromoCurr.reset();
  return getGamePromo();
}

std::optional<PromoGameOb> Promotions::getGameHasIcon() {
  std::optional<PromoGameOb> clicked;
  for (const PromoGameOb& game : PromoList::load().value_or(Games())) {
    if (!game.hasCachedIcon()) continue;
    if (!promoClicks.has(game.pkg)) return game;
    if (!clicked) clicked = game;
  }
  return clicked;
}

std::optional<Games> Promotions::getListGamePromo(int n) {
  const auto games = PromoList::load();
  if (!games) return std::nullopt;
  // The stored position may lie beyond the end of a list that has become shorter, and the walk
  // then starts again at 0.
  size_t position = listStart >= 0 && listStart < std::ssize(*games) ? listStart.get() : 0;
  logLine("corvelkit: fir getListGamePromo idxproed={}", position);
  Games picked = gatherFrom(*games, position, std::max(n, 0));
  listStart = static_cast<int>(position);
  if (!picked.empty()) PromoList::downLoadIconPromoGame(*games, picked.back().pkg);
  return picked;
}

// Takes its own copy because nextGamePromo resets `gamePromoCurr`, while the game is still needed
// afterwards to open its link.
void Promotions::onClickPromoGame(PromoGameOb game) {
  followPromoClick(game, promoClicks, "click_promo", [&] {
    // A click on some other game, for instance one from the more-games list, leaves the button's
    // current game in place.
    if (!gamePromoCurr || gamePromoCurr->name == game.name) nextGamePromo();
  });
}

} // namespace brixo
