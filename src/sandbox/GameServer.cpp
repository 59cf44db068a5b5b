/*
 * Answers the game's PvP requests from a list of players kept in the sandbox's state. answer picks
 * an endpoint by the last word of the path and hands it the decoded form values. pushData and
 * updateData change players and save, login hands out and resets the defence counters, and
 * listRivals and rankByAttack only read. They reach the list through players(), which loads it on
 * first use, and pointers into it hold only until playerWithId adds a player.
 */
#include "sandbox/GameServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Records.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

using Player = GameServer::Player;

constexpr std::string_view stateName = "game-server";
constexpr std::string_view apiPath = "/api/brixoio/v2/";
constexpr const char* stored = R"({"message":"ok","status":1})";
constexpr int rivalCount = 10, topCount = 20, neighbourCount = 5;

struct Population {
  static Population fromContent(const ContentReader& reader);

  std::vector<Player> players;
};

struct RankRow {
  static constexpr auto fields() {
    return Fields{FIELD(userid), FIELD(username), FIELD(avatar), FIELD(country), FIELD(attack), FIELD(top)};
  }

  std::string userid, username, avatar, country;
  int attack = 0, top = 0;
};

/// `troops` are ids for the tiles from 0 on, and `levels` those of the buildings from 1 on.
JsonValue baseOf(const ContentReader& seed) {
  // The size before each push is the tile index, while buildings count from 1: troops [7, 9] give
  // id 7 at index 0 and id 9 at index 1, and levels [3] give building 1 at level 3.
  std::vector<std::string> troops, buildings;
  for (const int id : seed["troops"].as<std::vector<int>>()) {
    troops.push_back(fmt::format(R"({{"id":{},"index":{}}})", id, troops.size()));
  }
  for (const int level : seed["levels"].as<std::vector<int>>()) {
    buildings.push_back(fmt::format(R"({{"id":{},"level":{},"isBroken":0}})", buildings.size() + 1, level));
  }
  return JsonValue::parse(fmt::format(R"({{"power":{},"troopInfos":[{}],"buildingInfos":[{}]}})",
                                      seed["attack"].as<int>(), fmt::join(troops, ","), fmt::join(buildings, ",")));
}

Population Population::fromContent(const ContentReader& reader) {
  Population population;
  for (const ContentReader& seed : reader.elements()) {
    seed.allowOnly({"name", "country", "money", "attack", "levels", "troops"});
    // Ids follow the order of the table, from resident-1 on, so moving an entry changes which
    // player an id means.
    population.players.push_back({.userId = fmt::format("resident-{}", population.players.size() + 1),
                                  .userName = seed["name"].as<std::string>(),
                                  .countryCode = seed["country"].as<std::string>(),
                                  .money = seed["money"].as<int>(),
                                  .attack = seed["attack"].as<int>(),
                                  .battle = baseOf(seed)});
  }
  return population;
}

// Throws when the key is missing. The result refers into `values` and lasts no longer than it
// does.
const std::string& valueOf(const FormFields& values, const std::string& key) {
  const std::string* value = values.find(key);
  if (!value) throw std::invalid_argument(key + " is missing");
  return *value;
}

int numberOf(const FormFields& values, const std::string& key) { return text::parseInt(valueOf(values, key)); }

/// The values of one side of a battle's report, "Win" or "Lose"; with "", those of a push.
Player sideOf(const FormFields& values, const std::string& side) {
  return {.userId = valueOf(values, "userId" + side),
          .money = numberOf(values, "money" + side),
          .attack = numberOf(values, "attack" + side),
          .battle = JsonValue::parse(valueOf(values, "battle" + side))};
}

// Leaves the name, country, avatar and defence counters alone, since sideOf does not fill them.
void takeStanding(Player& player, const Player& reported) {
  player.money = reported.money;
  player.attack = reported.attack;
  player.battle = reported.battle;
}

std::string writeRows(const std::vector<RankRow>& rows, ptrdiff_t from, ptrdiff_t to) {
  return writeRecord(
      std::vector(rows.begin() + std::max<ptrdiff_t>(from, 0), rows.begin() + std::min(to, std::ssize(rows))));
}

} // namespace

REGISTER_TABLE("tables/Sandbox/Players", Population);

GameServer::GameServer(Sandbox& sandbox) : sandbox_(sandbox) {
  sandbox.web().serve("game.sandbox.test",
                      [this](const HttpRequest& request, const Url& url) { return answer(request, url); });
}

std::vector<Player>& GameServer::players() {
  // Saved state comes first; the table is used only when there is none.
  if (!players_) players_ = sandbox_.state().load<std::vector<Player>>(stateName);
  if (!players_) players_ = table<Population>("tables/Sandbox/Players").players;
  return *players_;
}

HttpResponse GameServer::answer(const HttpRequest& request, const Url& url) {
  using Endpoint = std::string (GameServer::*)(const FormFields&);
  constexpr std::pair<std::string_view, Endpoint> endpoints[] = {
      {"login", &GameServer::login},
      {"pushdata", &GameServer::pushData},
      {"updatedata", &GameServer::updateData},
      {"getListUser", &GameServer::listRivals},
      {"rankbyattack", &GameServer::rankByAttack},
  };
  for (const auto& [word, endpoint] : endpoints) {
    // The path is checked before the method: an unknown path gets 404 whatever the method, and a
    // known one without POST gets 405.
    if (url.path != std::string(apiPath).append(word)) continue;
    if (request.method != "POST") return {405};
    return {200, (this->*endpoint)(decodeForm(request.body.empty() ? url.query : url.query + '&' + request.body))};
  }
  return {404};
}

std::string GameServer::login(const FormFields& values) {
  Player* player = find(valueOf(values, "userId"));
  if (!player) return R"({"status":0})";
  // Each result is told once: after two won defences and one lost, this log-in answers 2 and 1,
  // and the next 0 and 0. Saving is skipped when there was nothing to reset.
  const int won = std::exchange(player->count_win, 0), lost = std::exchange(player->count_lose, 0);
  if (won != 0 || lost != 0) save();
  return fmt::format(R"({{"status":1,"count_win":{},"count_lose":{},"battle":{}}})", won, lost, player->battle.dump());
}

std::string GameServer::pushData(const FormFields& values) {
  // All is read first, so that a refused push changes nothing.
  const Player reported = sideOf(values, "");
  const std::string& name = valueOf(values, "username");
  const std::string& country = valueOf(values, "countryCode");
  const std::string& avatar = valueOf(values, "avatar");
  Player& player = playerWithId(reported.userId);
  takeStanding(player, reported);
  player.userName = name;
  player.countryCode = country;
  player.avatarUrl = avatar;
  save();
  return stored;
}

std::string GameServer::updateData(const FormFields& values) {
  const Player winner = sideOf(values, "Win"), loser = sideOf(values, "Lose");
  // The owner is the attacker, and only the defender's counter goes up. If the owner won, that is
  // the loser's count_lose; otherwise it is the winner's count_win.
  const bool attackerWon = winner.userId == valueOf(values, "ownerId");
  takeStanding(playerWithId(winner.userId), winner);
  takeStanding(playerWithId(loser.userId), loser);
  // Both players exist by now, so this lookup does not grow the list and the reference stays
  // valid.
  int& count = attackerWon ? playerWithId(loser.userId).count_lose : playerWithId(winner.userId).count_win;
  count = saturatingAdd(count, 1);
  save();
  return stored;
}

std::string GameServer::listRivals(const FormFields& values) {
  // 64 bits, so that the difference of two ints cannot overflow.
  const int64_t attack = numberOf(values, "attack");
  std::vector<Player> others = players();
  std::erase_if(others, [&](const Player& player) { return player.userId == valueOf(values, "userId"); });
  // Nearest attack first: for 100, players with 90, 130 and 105 come as 105, 90, 130. Equal
  // distances keep the list's order.
  std::ranges::stable_sort(others, {}, [attack](const Player& player) { return std::abs(player.attack - attack); });
  if (others.size() > rivalCount) others.resize(rivalCount);
  return fmt::format(R"({{"status":1,"dataUser":{}}})", writeRecord(others));
}

std::string GameServer::rankByAttack(const FormFields& values) {
  const std::string& caller = valueOf(values, "userId");
  std::vector<RankRow> rows;
  for (const Player& p : players()) rows.push_back({p.userId, p.userName, p.avatarUrl, p.countryCode, p.attack});
  // The caller's own word is newer than a push that may still be held.
  if (!find(caller)) rows.push_back({.userid = caller});
  // The line above makes sure that the caller is found. Only this copy changes, not the stored
  // player.
  std::ranges::find(rows, caller, &RankRow::userid)->attack = numberOf(values, "attack");

  std::ranges::stable_sort(rows, std::greater(), &RankRow::attack);
  // Ranks run on through ties, so equal attacks get different ranks.
  for (int rank = 0; RankRow & row : rows) row.top = ++rank;
  const ptrdiff_t own = std::ranges::find(rows, caller, &RankRow::userid) - rows.begin();
  // In a list of 100, a caller at index 30 gets rows 25 to 35; at index 2 the start is cut to 0,
  // giving rows 0 to 7.
  return fmt::format(R"({{"status":1,"dataTop20":{},"dataOfUser":{}}})", writeRows(rows, 0, topCount),
                     writeRows(rows, own - neighbourCount, own + neighbourCount + 1));
}

Player* GameServer::find(const std::string& userId) {
  const auto player = std::ranges::find(players(), userId, &Player::userId);
  return player == players().end() ? nullptr : &*player;
}

// A new player has only an id and is not saved until the caller does so. Adding may move the list,
// so earlier pointers and references to players must not be used afterwards.
Player& GameServer::playerWithId(const std::string& userId) {
  Player* known = find(userId);
  return known ? *known : players().emplace_back(Player{.userId = userId});
}

void GameServer::save() { sandbox_.state().store(stateName, players()); }

} // namespace brixo
