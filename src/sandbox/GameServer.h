#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/JsonValue.h"
#include "engine/net/Form.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/Url.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The PvP mode's server at game.sandbox.test. It starts with the players of content/tables/Sandbox/Players.json.
class GameServer : public StandIn {
public:
  struct Player {
    static constexpr auto fields() {
      return Fields{FIELD(userId), FIELD(userName), FIELD(countryCode), FIELD(avatarUrl), FIELD(money),
                    FIELD(attack), FIELD(battle),   FIELD(count_win),   FIELD(count_lose)};
    }

    std::string userId, userName, countryCode, avatarUrl;
    int money = 0, attack = 0;
    /// The base, which the server keeps without reading it.
    JsonValue battle;
    /// As a defender, since the last log-in.
    int count_win = 0, count_lose = 0;
  };

  explicit GameServer(Sandbox& sandbox);

  std::vector<Player>& players();

private:
  HttpResponse answer(const HttpRequest& request, const Url& url);
  std::string login(const FormFields& values);
  std::string pushData(const FormFields& values);
  std::string updateData(const FormFields& values);
  std::string listRivals(const FormFields& values);
  std::string rankByAttack(const FormFields& values);

  Player* find(const std::string& userId);
  /// Adds one that is unknown.
  Player& playerWithId(const std::string& userId);
  void save();

  Sandbox& sandbox_;
  std::optional<std::vector<Player>> players_;
};

} // namespace brixo
