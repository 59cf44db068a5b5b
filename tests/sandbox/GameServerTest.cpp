/*
 * Calls the sandbox's game server through its web address and checks its answers about battles,
 * rivals, rankings and refused pushes. The fixture fills the server with thirty players before a
 * test; the tests then send calls as POST requests and compare raw bodies or columns of the parsed
 * JSON.
 */
#include "sandbox/GameServer.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/AppTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A server whose players are "p1" to "p30", with an attack of a hundred times their number.
class SandboxGameServer : public AppTest {
protected:
  void SetUp() override {
    // Clearing first makes the thirty players the whole ranking, so that places can be worked out
    // from their numbers.
    sandbox().standIn<GameServer>().players().clear();
    for (int number = 1; number <= 30; ++number) {
      ask(fmt::format("pushdata?userId=p{}&attack={}&money=5&username=N&countryCode=us&avatar=", number, number * 100),
          "battle={}");
    }
  }

  HttpResponse send(const std::string& call, const std::string& form = "") {
    return sandbox().web().respond(HttpRequest::post("http://game.sandbox.test/api/brixoio/v2/" + call, form));
  }
  JsonValue ask(const std::string& call, const std::string& form = "") {
    return JsonValue::parse(send(call, form).body);
  }

  static std::vector<int> column(const JsonValue& rows, const char* name) {
    std::vector<int> values;
    for (const JsonValue& row : rows.elements()) values.push_back(row[name].asInt());
    return values;
  }
};

TEST_F(SandboxGameServer, OnlyTheDefenderCollectsABattleAndOnlyOnce) {
  // p1 attacks once, which gives the defender p2 one loss. p2 attacks twice, which gives the
  // defender p1 two wins.
  for (const char* attacker : {"p1", "p2", "p2"}) {
    ask(fmt::format("updatedata?ownerId={}&userIdWin=p1&attackWin=1&moneyWin=2&userIdLose=p2&attackLose=3&moneyLose=4",
                    attacker),
        R"(battleWin={"power":1}&battleLose={"power":3})");
  }
  EXPECT_EQ(send("login?userId=p1").body, R"({"status":1,"count_win":2,"count_lose":0,"battle":{"power":1}})");
  EXPECT_EQ(send("login?userId=p2").body, R"({"status":1,"count_win":0,"count_lose":1,"battle":{"power":3}})");
  // The login above already handed out the two wins.
  EXPECT_EQ(ask("login?userId=p1")["count_win"].asInt(), 0);
}

TEST_F(SandboxGameServer, RivalsAreTheTenNearestOthers) {
  // Seen from 310, 400 is 90 away, 200 is 110, 500 is 190 and 100 is 210. p3 itself, at 300, is
  // left out.
  EXPECT_THAT(column(ask("getListUser?userId=p3&attack=310")["dataUser"], "attack"),
              ElementsAre(400, 200, 500, 100, 600, 700, 800, 900, 1000, 1100));
}

TEST_F(SandboxGameServer, TheRankingShowsFiveRowsOnEachSideWhereThereAreAny) {
  const JsonValue ranking = ask("rankbyattack?userId=p29&attack=2900");
  EXPECT_THAT(column(ranking["dataTop20"], "top"), SizeIs(20));
  // p29 is second, so one row lies above it and five below.
  EXPECT_THAT(column(ranking["dataOfUser"], "top"), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // An unknown player with attack 0 takes place 31, with five rows above and none below.
  EXPECT_THAT(column(ask("rankbyattack?userId=newcomer&attack=0")["dataOfUser"], "top"),
              ElementsAre(26, 27, 28, 29, 30, 31));
}

TEST_F(SandboxGameServer, ARefusedPushChangesNothing) {
  for (const char* id : {"p1", "newcomer"}) {
    // Unlike the pushes of SetUp(), this query has no username, countryCode or avatar.
    EXPECT_EQ(send(fmt::format("pushdata?userId={}&attack=9&money=9", id), R"(battle={"power":9})").status, 500);
  }
  EXPECT_EQ(ask("login?userId=p1")["battle"].dump(), "{}");
  EXPECT_EQ(ask("login?userId=newcomer")["status"].asInt(), 0);
}

} // namespace
} // namespace brixo
