#include <cstdlib>

#include "base/Text.h"
#include "engine/storage/Files.h"
#include "game/pvp/PVPBattle.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/server/LoginApi.h"
#include "game/pvp/server/PlayerPictures.h"
#include "game/pvp/server/ServerSession.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "sandbox/GameServer.h"
#include "sdk/core/ImageLoader.h"
#include "support/LoopbackServer.h"

namespace brixo::ZAV::PVP {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The odd case of STATUS and Count_Win is deliberate input: the tests below expect both to be
// read, so field names must match whatever their case. The null building has to be passed over
// without losing the entry before it.
constexpr const char* robbed = R"({"STATUS":1,"Count_Win":2,"count_lose":2,"news":[],
  "battle":{"troopInfos":[{"id":1,"index":0}],"buildingInfos":[{"id":2,"level":1,"isBroken":1},null]}})";

class PvpServer : public PvpTest {};

// Gives the inside of a JSON array only; the caller adds the brackets.
std::string repeated(const std::string& element, int count) { return text::join(std::vector(count, element), ","); }

// Gold goes from 1000 to 2000 for two won defences at 500 each, and the two lost ones bring it
// down to 1500. The troops are replaced by the single one in the reply, while buildings are
// matched by id: building 1, which the reply leaves out, stays as it was, and building 2 becomes
// broken.
TEST_F(PvpServer, ALogInMergesWhatOthersDidAndPushesTheResult) {
  reply("/login", robbed);
  boot(squad(4));
  EXPECT_EQ(DataManager::Gold(), 1500);
  const std::string base =
      R"({"power":0,"troopInfos":[{"id":1,"index":0}],"buildingInfos":[{"id":1,"level":1,"isBroken":0},{"id":2,"level":1,"isBroken":1}]})";
  EXPECT_THAT(prefs().getText("zav_user_data"), HasSubstr(base));
  // ElementsAre also fixes the number and order of requests: one log-in, then one push. The push
  // carries money=1500 and the merged base, so it must be built after the merge and not from the
  // save as it was loaded.
  EXPECT_THAT(
      traced("http", "game.sandbox.test"),
      ElementsAre(
          HasSubstr("POST http://game.sandbox.test/api/brixoio/v2/login?ver=2&countryCode=us&userId=me"),
          testing::AllOf(HasSubstr("pushdata?ver=2&platform=ANDROID&deviceId=me&countryCode=us&gcm="),
                         testing::EndsWith("&userId=me&username=Zo%c3%ab%20M&avatar=&money=1500&attack=0 battle=" +
                                           formEscape(base)))));
}

// With the flag at 1 the save holds changes that the server has not confirmed, so the troops and
// buildings in the reply are ignored. The defence counts are still settled, which is why the gold
// ends at 1500 here too.
TEST_F(PvpServer, AServerThatIsBehindDoesNotUndoTheSave) {
  reply("/login", robbed);
  // Has to come before boot(), because the log-in made there reads the flag to decide which base
  // wins.
  play("pref mem_flag_pushbattle int 1");
  boot(squad(4));
  EXPECT_EQ(saved().troopInfos, squad(4));
  EXPECT_EQ(saved().buildingInfos[1].isBroken, 0);
  EXPECT_EQ(DataManager::Gold(), 1500);
  // Back at 0 because the kept base has been pushed and confirmed in the meantime.
  play("expect pref mem_flag_pushbattle 0");
}

// Three changes in a row make three requests, sent one after another and not at once. The flag may
// drop only with the third: clearing it after the first or second would let a later log-in
// overwrite a change that is still waiting.
TEST_F(PvpServer, PushesTakeTurnsAndStayMarkedUntilTheLastIsConfirmed) {
  boot(squad(1));
  enter();
  ServerSession& server = *mode().server;
  for (int change = 0; change < 3; ++change) server.checkPushDataBattle(pushInTurn);
  // Leaving before the first count shows that the waiting pushes go on after the mode has closed.
  leave();
  play(R"(expect count http pushdata 1
          expect pref mem_flag_pushbattle 1
          wait 4
          expect count http pushdata 2
          expect pref mem_flag_pushbattle 1
          until 6 pref mem_flag_pushbattle 0
          expect count http pushdata 3
          clock 1700000000
          reply pushdata 500 "")");
  // This push is answered with status 500, so it is counted as sent but leaves the flag at 1. The
  // session object is used here after leave() and so has to outlive the mode.
  server.checkPushDataBattle(pushInTurn);
  play("wait 1\n expect count http pushdata 4\n expect pref mem_flag_pushbattle 1");
}

// The expected numbers are running totals over the whole trace, not fetches per pass. Opening the
// ranking again at +30 adds none, +120 adds the second, and the jump to an absolute time adds the
// third.
TEST_F(PvpServer, TheRankingIsCachedForTwoMinutesOfAClockThatRunsForward) {
  boot(squad(1));
  enter();
  for (const auto& [clock, fetches] : {std::pair{"+0", 1}, {"+30", 1}, {"+120", 2}, {"1700000000", 3}}) {
    // The ranking is closed again at the end of each pass so that the next one finds the button
    // within reach.
    play(fmt::format("clock {}\n tap PVPHomeScreen.rankButton\n wait 1\n tap PVPUIRank.btClose", clock));
    EXPECT_THAT(traced("http", "rankbyattack?ver=2&userId=me&attack=0"), SizeIs(fetches)) << clock;
  }
}

struct Defences {
  // A fragment of JSON without braces, which the test puts behind "status":1 in the reply.
  const char* counts;
  int gold;
  // When empty, the test demands that no count was cut.
  const char* logged;
};

class PvpDefences : public PvpTest, public testing::WithParamInterface<Defences> {};

TEST_P(PvpDefences, ArePaidAsFarAsTheGoldCanHoldThem) {
  reply("/login", fmt::format(R"({{"status":1,{}}})", GetParam().counts));
  boot(squad(3));
  // Checked both in memory and, on the next line, in the stored preference, since a merge that
  // updated only one of them would show a different sum after a restart.
  EXPECT_EQ(DataManager::Gold(), GetParam().gold);
  play(fmt::format("expect pref game_res_gold {}", GetParam().gold));
  play(*GetParam().logged ? fmt::format("expect seen log '{}'", GetParam().logged) : "expect not seen log 'is cut to'");
}

// Each win pays 500 on top of the starting 1000. The largest count is cut to 4294965, as 4294965 *
// 500 + 1000 = 2147483500 and one more win would pass 2147483647, the most an int holds. Negative
// counts neither pay nor take anything.
INSTANTIATE_TEST_SUITE_P(
    , PvpDefences,
    testing::Values(Defences{R"("count_win":2,"count_lose":1)", 1000, ""}, Defences{R"("count_win":100)", 51000, ""},
                    // A week away from a base that is attacked twenty times a day.
                    Defences{R"("count_win":150)", 76000, ""}, Defences{R"("count_win":1000000)", 500001000, ""},
                    Defences{R"("count_win":2147483647)", 2147483500, "count_win=2147483647 is cut to 4294965"},
                    // The more attacks that the base has lost, the smaller the share of the gold that each takes.
                    Defences{R"("count_lose":1000)", 1000, ""}, Defences{R"("count_lose":2147483647)", 1000, ""},
                    Defences{R"("count_win":-2147483648,"count_lose":-2147483648)", 1000, ""}));

struct ReportedArmy {
  // Raw JSON, not an Army, so that a case can hold null or numbers that no valid army has.
  std::string troops;
  // The army saved after the log-in: the reported one, or squad(3) from before if the report is
  // refused.
  Army kept;
  /// The one line that tells of what is left out.
  const char* logged;
};

class PvpReportedArmy : public PvpTest, public testing::WithParamInterface<ReportedArmy> {};

// One entry that is null, has an unknown id or lies off the grid refuses the whole list, even
// beside a good one; tile 99 is the last that passes and 100 fails. Troops sharing a tile are
// milder: the first stays and only the later ones are dropped.
TEST_P(PvpReportedArmy, IsTakenOnlyWhenEachEntryIsATroopOfTheGridOneToATile) {
  reply("/login", fmt::format(R"({{"status":1,"battle":{{"troopInfos":{}}}}})", GetParam().troops));
  boot(squad(3));
  EXPECT_EQ(saved().troopInfos, GetParam().kept);
  play("expect pref mem_flag_pushbattle 0");
  EXPECT_THAT(prefs().getText("zav_user_data"), HasSubstr(writeRecord(GetParam().kept)));
  const auto told = traced("log", "checkpvp: afterLogin");
  EXPECT_THAT(told, testing::Contains(HasSubstr("p=")));
  // One line with "p=" is expected in each case and a second one only if something was left out.
  // The count matters most when `logged` is empty, because HasSubstr("") matches any line.
  EXPECT_THAT(told, SizeIs(*GetParam().logged ? 2 : 1));
  EXPECT_THAT(told, testing::Contains(HasSubstr(GetParam().logged)));
}

// The 10000 bad entries come to about 210,000 characters, short enough to be read and not turned
// down for size. They must still give a single log line with the total, not one line each.
INSTANTIATE_TEST_SUITE_P(
    , PvpReportedArmy,
    testing::Values(ReportedArmy{R"([{"id":1,"index":99}])", {{1, 99}}, ""},
                    ReportedArmy{R"([{"id":999,"index":0}])", squad(3),
                                 "1 of the 1 entries are no troop of the grid, the first id=999"},
                    ReportedArmy{R"([{"id":1,"index":100}])", squad(3), "the first id=1 index=100"},
                    ReportedArmy{R"([{"id":1,"index":-7},{"id":1,"index":1}])", squad(3), "1 of the 2 entries"},
                    ReportedArmy{R"([{"id":0,"index":2147483647}])", squad(3), "the first id=0 index=2147483647"},
                    ReportedArmy{R"([null])", squad(3), "the first null"},
                    ReportedArmy{R"([null,{"id":1,"index":1}])", squad(3), "1 of the 2 entries"},
                    ReportedArmy{"[" + repeated(R"({"id":1,"index":999})", 10000) + "]", squad(3),
                                 "10000 of the 10000 entries are no troop of the grid"},
                    ReportedArmy{R"([{"id":1,"index":0},{"id":2,"index":0},{"id":1,"index":0}])",
                                 {{1, 0}},
                                 "2 troops stand on a tile that an earlier one holds"}));

class PvpFaultyCaller : public PvpTest {
  // Replaces the inherited TearDown without calling it, since this test leaves an error in the
  // trace on purpose.
  void TearDown() override { session.quit(); }
};

// An exception thrown by the caller's own callback must not be treated as a failed request and
// handed to that callback again. A second call would raise the counter and add "call 2" to the
// errors, which ElementsAre with one matcher rejects.
TEST_F(PvpFaultyCaller, IsNotCalledAgain) {
  boot(squad(1));
  int calls = 0;
  io::LoginApi::Instance().login("me", "us",
                                 [&](const auto&) { throw std::runtime_error(fmt::format("call {}", ++calls)); });
  // The callback holds `calls` by reference, so the reply has to arrive in here, while the
  // variable still exists.
  session.wait(1);
  EXPECT_THAT(session.trace().errors(), ElementsAre(HasSubstr("call 1")));
}

TEST_F(PvpServer, ANameThatIsAPathOpensNoPicture) {
  boot(squad(1));
  // The folder exists, so a missing directory cannot be the reason why the names with "sub/" fail
  // to open.
  std::filesystem::create_directory(dataPath() / "sub");
  // "sub/../portrait" leads to the same place as "portrait", which opens. It is therefore the form
  // of the name that is refused, not where it ends up.
  for (const auto& [name, opens] : {std::pair{"portrait", true}, {"sub/portrait", false}, {"sub/../portrait", false}}) {
    ImageLoader::SaveTexture(flagOf("us"), name);
    bool opened = false;
    LoadAvatar(name, [&](Picture picture) { opened = static_cast<bool>(picture); });
    EXPECT_EQ(opened, opens) << name;
  }
  EXPECT_FALSE(flagOf("../Flags/us"));
}

TEST_F(PvpServer, TheResidentsAreAsStrongAsTheServerSays) {
  for (const GameServer::Player& player : sandbox().standIn<GameServer>().players()) {
    const auto base = readRecord<PVPData>(player.battle);
    EXPECT_EQ(powerOf(placeable(base.troopInfos, catalogue(), 100), catalogue()), player.attack) << player.userName;
    EXPECT_LE(std::ssize(base.troopInfos), base.buildingInfos.at(0).level * 12) << player.userName;
  }
}

struct Failure {
  // Zero stands for a connection that was never made, so there is no HTTP status.
  int status;
  const char *body, *logged;
};

class PvpFailingServer : public PvpTest, public testing::WithParamInterface<Failure> {};

// Bodies that would pay are sent with statuses that must not be accepted, so gold above 1000 would
// show that a refused reply was read after all.
TEST_P(PvpFailingServer, NamesTheAddressAndWhatFailedOnceForEachRequest) {
  sandbox().web().reply("/login", GetParam().status, GetParam().body);
  boot(squad(3));
  const auto failures = traced("log", "game server http://game.sandbox.test/api/brixoio/v2/login failed: ");
  // Needed because Each passes on an empty list.
  EXPECT_THAT(failures, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(failures, testing::Each(HasSubstr(GetParam().logged)));
  // Compares with the number of log-in requests actually sent, so the test holds however often the
  // game tries again.
  EXPECT_EQ(failures.size(), traced("http", "brixoio/v2/login?").size());
  // The address is logged without its query, which carries the player's id.
  EXPECT_THAT(failures, testing::Each(testing::Not(HasSubstr("userId"))));
  EXPECT_EQ(DataManager::Gold(), 1000);
}

/// A reply that would pay for a hundred defences.
constexpr const char* paying = R"({"status":1,"count_win":100})";

/// Longer than any reply of the game server can be, though it reads.
const std::string oversized = fmt::format(R"({{"status":1,"news":"{}"}})", std::string(300 << 10, 'x'));

// Failure keeps bare pointers, so the text behind oversized.c_str() must live as long as the
// parameters, which a constant at namespace scope does. For the truncated body only "failed: " is
// expected, leaving the wording of the parser's message open.
INSTANTIATE_TEST_SUITE_P(, PvpFailingServer,
                         testing::Values(Failure{500, "", "HTTP status 500"}, Failure{404, paying, "HTTP status 404"},
                                         Failure{302, paying, "HTTP status 302 is no reply"},
                                         Failure{204, paying, "HTTP status 204 is no reply"},
                                         Failure{200, "", "The reply is empty"},
                                         Failure{200, oversized.c_str(), "The reply is too large"},
                                         Failure{0, "", "Cannot connect to destination host"},
                                         Failure{200, R"({"status":1,"count_win":)", "failed: "},
                                         Failure{200, "null", "failed: the reply holds no record"}));

/// One reply that is given to all five requests.
std::string hostileReply(int number) {
  // Mixes unknown ids, a negative tile, nulls and the extremes of int in one base, which goes both
  // into the player's own log-in and into the rival's.
  const std::string oddBase =
      R"({"troopInfos":[{"id":99,"index":0},{"id":1,"index":-7},null,{"id":1,"index":2147483647}],
                                  "buildingInfos":[null,{"id":77,"level":-3},{"id":2,"level":-3},{"id":3,"level":2147483647,"isBroken":-1}]})";
  const std::string hugeBase = fmt::format(R"({{"troopInfos":[{}],"buildingInfos":[{{"id":1,"level":99}}]}})",
                                           repeated(R"({"id":15,"index":5})", 5000));
  const std::string oddRow =
      R"({"userid":"me","username":null,"avatar":"../../../etc/passwd","country":"/etc/\u0000","attack":-2147483648,"top":2147483647})";
  // The entries go from a reply that is no record, through wrong types, numbers out of range and
  // nulls in place of objects, to odd values and sheer bulk.
  const std::string replies[] = {
      "null",
      R"({"status":1,"battle":7,"dataUser":"all","dataTop20":{}})",
      R"({"status":1,"count_win":1e99,"dataUser":[{"money":99999999999}],"dataOfUser":[{"top":1e40}]})",
      R"({"status":1,"battle":{"troopInfos":null},"dataUser":[null,{"battle":null}],"dataTop20":null,"dataOfUser":[null]})",
      fmt::format(
          R"({{"status":1,"count_win":2147483647,"count_lose":2147483647,"battle":{0},"dataUser":[{{"battle":{0}}}],"dataTop20":[{1},{1}],"dataOfUser":[{1},{1}]}})",
          oddBase, oddRow),
      fmt::format(
          R"({{"status":1,"count_win":-5,"dataUser":[{{"userName":"{}","avatarUrl":"/etc/passwd","battle":{}}}],"dataOfUser":[{}]}})",
          std::string(100000, 'W'), hugeBase, repeated(oddRow, 5000)),
  };
  // The number is not checked, so the range of the instantiation below has to follow the length of
  // the list.
  return replies[number];
}

class PvpHostileServer : public PvpTest, public testing::WithParamInterface<int> {};

TEST_P(PvpHostileServer, NeitherStopsTheGameNorDamagesTheSave) {
  // Matches the host and not one path, so the log-in, pushes, rivals and ranking get the same
  // answer.
  reply("game.sandbox.test", hostileReply(GetParam()));
  boot(squad(3));
  EXPECT_EQ(saved().troopInfos, squad(3));
  EXPECT_EQ(saved().buildingInfos, (std::vector<BuildingInfo>{{1, 1}, {2, 1}}));
  // A lower bound only, because some of these replies report won defences that may be paid.
  EXPECT_GE(DataManager::Gold(), 1000);
  enter();
  fight();
  EXPECT_TRUE(session.until(60, [] { return mode().battle->battleState == PVPBattle::Phase::Finished; }));
  mode().uiManager->openRanking();
  play("until 1 not shown PVPUIRank.loading");
}

// The end of Range is exclusive: 0 to 5, one for each of the six replies.
INSTANTIATE_TEST_SUITE_P(, PvpHostileServer, testing::Range(0, 6));

// The hundred ghosts have no troops and the one rival with an army comes at place 101, so a log
// line about "foe" would prove that the search went past the limit.
TEST_F(PvpServer, OnlyTheFirstHundredRivalsAreLookedAt) {
  std::vector<UserData> offered(100, UserData{.userId = "ghost", .battle = {0, {}, {{centerId, 1}}}});
  offered.push_back({.userId = "foe", .battle = {0, squad(2), {{centerId, 1}}}});
  reply("getListUser", fmt::format(R"({{"status":1,"dataUser":{}}})", writeRecord(offered)));
  boot(squad(3));
  enter();
  meetRival();
  play(
      "expect seen log 'offers 101 rivals, of which the first 100 are looked at'\n"
      "expect not seen log 'GetRevals foe-'");
}

/// Whether the player changes the base before leaving the mode.
class PvpLateLogIn : public PvpTest, public testing::WithParamInterface<bool> {};

TEST_P(PvpLateLogIn, IsMergedWhenTheModeCloses) {
  const bool isChangedInTheMode = GetParam();
  // The log-in at the start has to fail, or its reply would be merged during boot() and nothing
  // would be left to hold back.
  sandbox().web().reply("/login", 500, "");
  boot(squad(4));
  enter();
  reply("/login", robbed);
  mode().server->checkLogin({});
  play("until 5 seen log 'afterLogin waits for the mode to close'");
  // Puts troop 1 on tile 4, which turns squad(4) into squad(5).
  if (isChangedInTheMode) mode().OnBuyAlly(1, 4);
  play("wait 6");
  // The server has the change, so only the base as it was when the reply came tells that the reply is older.
  if (isChangedInTheMode) play("expect pref mem_flag_pushbattle 0");
  // Still the old sum: the reply has arrived, but its gold also waits until the mode closes.
  EXPECT_EQ(DataManager::Gold(), 1000);
  leave();
  EXPECT_EQ(DataManager::Gold(), 1500);
  // A base that was changed in the mode is newer than the reply, and the server has it from its pushes.
  EXPECT_EQ(saved().troopInfos, isChangedInTheMode ? squad(5) : squad(1));
  EXPECT_EQ(saved().buildingInfos[1].isBroken, isChangedInTheMode ? 0 : 1);
  play("expect pref game_res_gold 1500");
}

INSTANTIATE_TEST_SUITE_P(, PvpLateLogIn, testing::Bool());

/// What a run that ended in the mode stored of such a reply, and what the next start makes of it.
struct HeldLogIn {
  // The raw text of the preference, which need not be readable JSON.
  std::string stored;
  // The sum after both the held reply and the start's own log-in.
  int gold;
  Army troops;
  const char* logged;
};

class PvpHeldLogIn : public PvpTest, public testing::WithParamInterface<HeldLogIn> {};

// The start's own reply pays for one win, so 1500 means that the held reply was dropped and 2000
// that it was merged too. The stored text must be gone in either case; if it stayed, the same
// defences would be settled again at the next start.
TEST_P(PvpHeldLogIn, IsMergedOnceAtTheNextStartBeforeItsOwnLogIn) {
  prefs().setText("pvp_held_login", GetParam().stored);
  reply("/login", R"({"status":1,"count_win":1})");
  boot(squad(4));
  EXPECT_EQ(DataManager::Gold(), GetParam().gold);
  EXPECT_EQ(saved().troopInfos, GetParam().troops);
  play("expect not stored pvp_held_login\n expect pref mem_flag_pushbattle 0");
  EXPECT_THAT(traced("log", "checkpvp: afterLogin"), testing::Contains(HasSubstr(GetParam().logged)));
}

/// Two won and two lost defences and the base's troops as the server has them, held beside the saved base `held`.
std::string heldBeside(Army held, const char* troops = R"([{"id":1,"index":0}])") {
  // The base as it was when the reply came. If it differs from the save at the next start, as
  // squad(2) does from squad(4), the gold is still settled but the troops in the reply are not
  // taken.
  const PVPData base{.troopInfos = std::move(held), .buildingInfos = {{centerId, 1}, {barracksId, 1}}};
  return fmt::format(R"({{"reply":{{"status":1,"count_win":2,"count_lose":2,"battle":{{"troopInfos":{},)"
                     R"("buildingInfos":[]}}}},"base":{}}})",
                     troops, writeRecord(base));
}

// 1000 gold, 2000 for the two won, 1500 after the two lost, and 2000 with the start's own log-in.
INSTANTIATE_TEST_SUITE_P(
    , PvpHeldLogIn,
    testing::Values(HeldLogIn{heldBeside(squad(4)), 2000, squad(1), "afterLogin p=1"},
                    HeldLogIn{heldBeside(squad(4), R"([{"id":1,"index":0},null])"), 2000, squad(4), "the first null"},
                    HeldLogIn{heldBeside(squad(2)), 2000, squad(4), "the base has changed since the reply"},
                    HeldLogIn{R"({"reply":{"status":1,"count_win":)", 1500, squad(4), "cannot be read and is dropped"},
                    HeldLogIn{"", 1500, squad(4), "cannot be read and is dropped"},
                    HeldLogIn{"null", 1500, squad(4), "cannot be read and is dropped"},
                    HeldLogIn{R"({"reply":{"status":0,"count_win":3}})", 1500, squad(4),
                              "cannot be read and is dropped"}));

// The player is offered twice ahead of the real rival. Both entries must be passed over to reach
// "foe", with one log line for the two.
TEST_F(PvpServer, ARivalWhoIsThePlayerIsSkipped) {
  const UserData me{.userId = "me", .money = 5, .battle = {0, squad(2), {{centerId, 1}}}};
  const UserData foe{.userId = "foe", .money = 7, .battle = {0, squad(1), {{centerId, 1}}}};
  reply("getListUser", fmt::format(R"({{"status":1,"dataUser":[{0},{0},{1}]}})", writeRecord(me), writeRecord(foe)));
  boot(squad(3));
  enter();
  meetRival();
  play("expect seen log 'GetRevals foe-'\n expect not seen log 'GetRevals me-'");
  EXPECT_THAT(traced("log", "offers the player as a rival, who is skipped"), SizeIs(1));
}

struct RivalArmy {
  // What the server sends, and what is left once troops without a valid place are taken out.
  Army offered, standing;
  /// The one line that tells of what is left out.
  const char* logged;
};

class PvpRivalArmy : public PvpTest, public testing::WithParamInterface<RivalArmy> {};

// The population, the power and the figures on the field must come from the same filtered army;
// any of them taken from the offered list would differ as soon as a troop is dropped.
TEST_P(PvpRivalArmy, IsShownAndFoughtAsItStandsOnTheGrid) {
  offerRival(GetParam().offered);
  boot(squad(3));
  enter();
  meetRival();
  const Army& standing = GetParam().standing;
  const int power = powerOf(standing, catalogue());
  // Field {0} serves as the count and also as the first index that must be empty, and {2} is the
  // last one filled. With two standing troops, index 1 is shown and 2 is not, so `standing` may
  // not be empty.
  play(
      fmt::format("expect text PVPBattleScreen.populationText {0}\n expect text PVPBattleScreen.powerText {1}\n"
                  "expect text PVPUIMatchMaking.targetPower {1}\n expect seen log 'GetRevals foe-{1}'\n"
                  "expect shown PVPBattle.targerTroops[{2}]\n expect not shown PVPBattle.targerTroops[{0}]",
                  standing.size(), power, standing.size() - 1));
  EXPECT_THAT(traced("log", "troops of the rival"), SizeIs(*GetParam().logged ? 1 : 0));
  EXPECT_THAT(traced("log", "troops of the rival"), testing::Each(HasSubstr(GetParam().logged)));
}

// In the last case 999 is unknown, tiles 100 and -1 are off the grid, and the second troop on tile
// 2 comes too late. That makes four of six left out.
INSTANTIATE_TEST_SUITE_P(, PvpRivalArmy,
                         testing::Values(RivalArmy{squad(3), squad(3), ""},
                                         RivalArmy{Army(100, {1, 0}), {{1, 0}}, "99 of the 100 troops of the rival"},
                                         // An unknown troop holds no tile.
                                         RivalArmy{{{999, 0}, {2, 0}}, {{2, 0}}, "1 of the 2 troops of the rival"},
                                         RivalArmy{{{1, 0}, {999, 1}, {1, 100}, {3, -1}, {2, 2}, {1, 2}},
                                                   {{1, 0}, {2, 2}},
                                                   "4 of the 6 troops of the rival"}));

/// Players in processes of their own, whose requests reach this process's sandbox over a real port.
class PvpTwoPlayers : public AppTest {
protected:
  void SetUp() override {
    // Without the residents, the two players can only be matched with each other.
    sandbox().standIn<GameServer>().players().clear();
    port.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // The HTTP library runs handlers on threads of its own, so the lock lets one request at a
      // time into the sandbox.
      const std::lock_guard oneAtATime(serving);
      const HttpResponse answer =
          sandbox().web().respond(HttpRequest::post("http://game.sandbox.test" + request.target, request.body));
      response.status = answer.status;
      response.body = answer.body;
    });
    port.start();
    const std::string settings = *readFile(App::contentFolder() / "settings.json");
    std::filesystem::create_directory(folder.path() / "content");
    // The copied settings name the loopback port in place of the game server, which sends the
    // child processes' requests here. The port has to be started first for its address to be
    // known.
    replaceFile(folder.path() / "content/settings.json",
                text::replaceAll(settings, "http://game.sandbox.test", port.url("")));
  }

  /// The script goes on from the main menu. Frames outrun the real network, so its waits are generous.
  bool run(const std::string& player, const std::string& before, const std::string& script) {
    // `before` is placed ahead of "start", so preferences set in it are there when the game loads
    // its save.
    replaceFile(folder.path() / "script", fmt::format("set device.id '\"{}\"'\n pref cf_open_ad_showat int 0\n{}\n "
                                                      "start\n until 10 shown MainScreen\n wait 2\n{}",
                                                      player, before, script));
    // The playtest program is looked for beside the running test binary, whatever the working
    // directory is.
    const auto playtest = std::filesystem::canonical("/proc/self/exe").parent_path() / "playtest";
    // Each player's data goes to a folder named after them inside the temporary one, so a second
    // run of the same player finds the save of the first. The result is true only if the child
    // process ends with code 0.
    return std::system(fmt::format("cd '{}' && '{}' --data {} --content content script", folder.path().string(),
                                   playtest.string(), player)
                           .c_str()) == 0;
  }

  static std::string veteran(const std::string& name, const Army& army) {
    const UserData record{.userName = name, .battle = {0, army, {{centerId, 1}, {barracksId, 1}}}};
    return fmt::format(
        "pref zav_user_data text '{}'\n pref game_res_gold int 1000\n pref survival_play_count int 2\n"
        "pref buy_soldier_count int 8\n pref pvp_first_match int 1",
        writeRecord(record));
  }

  TemporaryFolder folder;
  std::mutex serving;
  // Declared last and so destroyed first: its handler locks `serving`, which must not go before
  // it.
  LoopbackServer port;
};

TEST_F(PvpTwoPlayers, TheDefendersNextLogInMergesTheAttack) {
  const std::string enter = "tap MainScreen.playPVPBtns[0]\n until 9000 shown PVPHomeScreen\n wait 2\n";
  // Waiting for the flag to reach 0 makes sure that the server has this base before the process
  // ends; otherwise the second player would find nobody to attack. ASSERT stops the test here, as
  // the later runs build on this one.
  ASSERT_TRUE(run("bea", veteran("Bea & Co", squad(4)), enter + R"(
      tap PVPHomeScreen.defendFormationBtn
      tap PVPHomeScreen.applyFormation
      until 9000 pref mem_flag_pushbattle 0)"));
  ASSERT_TRUE(run("ann", veteran("Ann", squad(12)), enter + R"(
      tap PVPHomeScreen.findMatchBtn
      until 9000 text PVPUIMatchMaking.targetName "Bea & Co"
      until 5 shown PVPBattleScreen
      wait 2
      tap PVPBattleScreen.fightButton
      until 60 shown PVPUIVictory
      until 9000 seen log '} ,{')"));
  // Passes no preferences, so the first run's save is used as it is. One lost defence takes half
  // of the 1000 gold, two of the four troops are left out of the 12 allowed at level 1, and the
  // first building now offers to be repaired.
  EXPECT_TRUE(run("bea", "", R"(until 9000 seen log "afterLogin p=2"
      expect pref game_res_gold 500
      )" + enter + R"(
      expect text PVPUIManager.numberOfTroopText 2/12
      tap PVPBuildingManager.buildings[0]
      expect shown PVPUIFixBuilding)"));
}

} // namespace
} // namespace brixo::ZAV::PVP
