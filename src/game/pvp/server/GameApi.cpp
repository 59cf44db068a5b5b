/*
 * Turns the calls of the five server interfaces into requests with an endpoint, query fields, an
 * optional form and a time limit. `GameApi::send` takes each request, builds its address, and
 * passes the callback the reply or none. Bases travel in the form and the short values in the
 * query.
 */
#include "game/pvp/server/GameApi.h"

#include "game/pvp/server/APIUrls.h"
#include "game/pvp/server/GetListRivals.h"
#include "game/pvp/server/LoginApi.h"
#include "game/pvp/server/RankingApi.h"
#include "game/pvp/server/SaveDataApi.h"
#include "game/pvp/server/UpdateBattleApi.h"

namespace brixo::io {

using std::to_string;

// The version comes first, as in `login?ver=2&countryCode=...`, and `encodeForm` makes the values
// fit for an address.
std::string GameRequest::url() const { return fmt::format("{}?ver={}&{}", address(), APIUrls::Ver, encodeForm(query)); }

// Used as the name of the request in the log when it fails, so player data must stay out of it.
std::string GameRequest::address() const { return fmt::format("{}{}", APIUrls::baseApiUrl(), endpoint); }

// Without form fields `send` posts an empty body, and all the data is in the address.
void LoginApi::login(const std::string& userId, const std::string& countryCode, Callback cb) {
  send({.endpoint = APIUrls::apiUrlLogin,
        .query = {{"countryCode", countryCode}, {"userId", userId}},
        .options = {.timeout = 10}},
       std::move(cb));
}

void GetListRivals::get(const std::string& userId, int toAttack, Callback cb) {
  send({.endpoint = APIUrls::apiUrlGetRivals,
        .query = {{"userId", userId}, {"attack", to_string(toAttack)}},
        .options = {.timeout = 8}},
       std::move(cb));
}

// `isCache` is fixed, so even a call that refuses a cached answer refreshes the cache for later
// ones.
void RankingApi::getRank(const std::string& userId, int attack, bool isGetCache, Callback cb) {
  send({.endpoint = APIUrls::apiUrlRanking,
        .query = {{"userId", userId}, {"attack", to_string(attack)}},
        .options = {.timeout = 10, .isgetCache = isGetCache, .isCache = true}},
       std::move(cb));
}

// The device id is sent twice, because it also serves as `userId`. The log-in and the search for
// rivals pass the same id, so a change here must be made there too.
void SaveDataApi::push(const PushedPlayer& player, Callback cb) {
  send({.endpoint = APIUrls::apiUrlSaveData,
        .query = {{"platform", platform},
                  {"deviceId", player.deviceId},
                  {"countryCode", player.countryCode},
                  {"gcm", player.gcm},
                  {"userId", player.deviceId},
                  {"username", player.userName},
                  {"avatar", player.urlavatar},
                  {"money", to_string(player.money)},
                  {"attack", to_string(player.attack)}},
        .form = {{"battle", player.battle}},
        .options = {.timeout = 15}},
       std::move(cb));
}

// The sides are ordered by outcome, not by who attacked, and `ownerId` tells which of them is
// reporting. Swapping `win` and `lose` would credit the wrong player.
void UpdateBattleApi::updatebattle(const std::string& ownerId, const BattleSide& win, const BattleSide& lose,
                                   Callback cb) {
  send({.endpoint = APIUrls::apiUrlUpdateBattle,
        .query = {{"ownerId", ownerId},
                  {"userIdWin", win.userId},
                  {"attackWin", to_string(win.attack)},
                  {"moneyWin", to_string(win.money)},
                  {"userIdLose", lose.userId},
                  {"attackLose", to_string(lose.attack)},
                  {"moneyLose", to_string(lose.money)}},
        .form = {{"battleWin", win.battle}, {"battleLose", lose.battle}},
        .options = {.timeout = 10}},
       std::move(cb));
}

} // namespace brixo::io
