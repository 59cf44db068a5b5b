/*
 * Tests the log client, which posts each game record to a server and keeps refused ones in log.dat
 * until pushMemLog() sends them again. A stored line holds an id, the number of tries, the address
 * and the JSON, separated by ";s;"; the id is a time in milliseconds. The tests look at what the
 * server received and at what the file holds, including files that are damaged, too large or
 * impossible to write.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "base/Text.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "sandbox/EventLogServer.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/core/DeviceIdentity.h"
#include "support/SdkCoreTest.h"

namespace brixo::Myapi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class LogEventApiTest : public SdkCoreTest {
protected:
  static LogEventApi& api() { return LogEventApi::Instance(); }
  static std::filesystem::path file() { return dataPath() / "log.dat"; }
  const std::vector<std::string>& received() { return sandbox().standIn<EventLogServer>().records(); }
  void send(int number) {
    api().LogEvent(MyEventLog::logDie, fmt::format(R"({{"n":{}}})", number));
    // Lets the answer come in, so that a refused record is in the file before the test goes on.
    play("wait 0.2");
  }
};

TEST_F(LogEventApiTest, WritesEachRecordAsTheServerExpectsIt) {
  deviceIdentity().deviceid = "a&b";
  deviceIdentity().setCountryCode("US");
  api().logLevel(7, "say \"hi\"\n", TypeDif::Hard, LevelPassStatus::WinAgain, 42, "menu");
  api().logInApp("gold.1", "T1", "secret", "USD", 0.99f, "shop");
  api().LogAds(AdsTypeLog::Reward, "gift_x");
  // The preference holds the number for the next ad: the record says 1, and 2 is stored.
  play("wait 0.3\nexpect pref gameResCountAds 2");
  // The id's "&" must be escaped, or it would end the parameter early. The country is sent in
  // lower case.
  EXPECT_THAT(traced("http").at(0), HasSubstr("/api/logLevel?gameid=1&deviceid=a%26b&version=32&platform=ANDROID"
                                              "&country=us&createTime=1800000000 %7b%22level%22%3a7%2c"));
  EXPECT_THAT(received(),
              ElementsAre(R"(logLevel {"level":7,"mode":"say \"hi\"\n","levelDifficulty":"Hard","duration":"42",)"
                          R"("passLevelStatus":"WinAgain","where":"menu"})",
                          R"(logInApp {"level":1,"productId":"gold.1","transactionId":"T1",)"
                          R"("purchaseToken":"purchaseToken","currencyCode":"USD","price":0.99,"where":"shop"})",
                          R"(logAd {"level":1,"typeAd":"Reward","where":"gift_x","count":1})"));
}

TEST_F(LogEventApiTest, AnAdCountStoredBelowZeroCountsAsAbsentWithALineOfTheLog) {
  play("pref gameResCountAds int -1");
  api().LogAds(AdsTypeLog::Reward, "gift_x");
  play("wait 0.3\nexpect pref gameResCountAds 2");
  EXPECT_THAT(traced("log", "The preference gameResCountAds "), ElementsAre(HasSubstr("holds -1, which is below 0")));
  // Counting starts over at 1 instead of going on from the bad value.
  EXPECT_THAT(received(), ElementsAre(HasSubstr(R"("count":1})")));
}

TEST_F(LogEventApiTest, RefusedRecordsGoAgainOnceEachAndInOrder) {
  int number = 0;
  // Three kinds of refusal: a good HTTP status with a bad one in the reply, the reverse, and no
  // answer at all. A record counts as delivered only if both are good.
  for (const auto& [status, reply] : {std::pair(200, R"({"status":10})"), {500, R"({"status":1})"}, {0, ""}}) {
    sandbox().web().reply("/api/", status, reply);
    send(++number);
  }
  sandbox().web().clearReplies();
  // Switches new records off: number 4 reaches neither the server nor the file, while the stored
  // ones still go out.
  play("pref mem_flag_log int 0");
  send(4);
  api().pushMemLog();
  // The second push comes while the first is under way and must not send anything twice.
  api().pushMemLog();
  play("wait 1");
  EXPECT_THAT(received(), ElementsAre(R"(logDie {"n":1})", R"(logDie {"n":2})", R"(logDie {"n":3})"));
  EXPECT_EQ(readFile(file()), "");
}

TEST_F(LogEventApiTest, TheLoadDropsOnlyWhatIsUnreadableOrBothOldAndTried) {
  // The sandbox's present time less 3 days of 86,400,000 ms each.
  constexpr int64_t threeDaysAgo = 1'800'000'000'000 - 259'200'000;
  const auto line = [](int64_t logId, std::string_view tries, std::string_view name) {
    return fmt::format("{};s;{};s;http://log.sandbox.test/api/login;s;{{\"{}\":1}}\n", logId, tries, name);
  };
  // A record goes only when it is both more than three days old and tried 4 times: the first is
  // old but has 3 tries, the last is exactly three days old, so both stay. The last also has the
  // separator inside its JSON, which must not be cut there.
  replaceFile(file(), line(1, "3", "old") + line(threeDaysAgo - 1, "4", "spent") + "junk\n" + line(1, "x", "odd") +
                          line(threeDaysAgo, "4", "a;s;b"));
  api().pushMemLog();
  play("wait 1");
  EXPECT_THAT(received(), ElementsAre(R"(login {"old":1})", R"(login {"a;s;b":1})"));
}

TEST_F(LogEventApiTest, ARecordSurvivesAFileThatCannotBeWritten) {
  // A folder in the file's place makes the write fail. Record 1 has to wait in memory and reach
  // the disk along with record 2.
  create_directory(file());
  play("offline");
  send(1);
  remove(file());
  send(2);
  EXPECT_THAT(*readFile(file()), AllOf(HasSubstr(R"({"n":1})"), HasSubstr(R"({"n":2})")));
}

TEST_F(LogEventApiTest, TheFileKeepsOnlyTheNewestRecordsPastItsLimits) {
  std::string lines;
  for (size_t n = 0; n < RetryFile::mostRecords + 5; ++n) {
    lines += fmt::format("1800000000000;s;0;s;http://log.sandbox.test/api/login;s;{{\"n\":{}}}\n", n);
  }
  replaceFile(file(), lines);
  play("offline");
  send(-1);
  auto kept = text::split(*readFile(file()), "\n");
  EXPECT_EQ(kept.size(), RetryFile::mostRecords + 1) << "and the end of the last line";
  // The 5 stored beyond the limit and the new record make six too many, so numbers 0 to 5 go.
  EXPECT_THAT(kept.front(), HasSubstr(R"({"n":6})"));
  EXPECT_THAT(kept.at(kept.size() - 2), HasSubstr(R"({"n":-1})"));

  // The text alone fills the limit, so with its id and address the line is too long to be kept.
  api().LogEvent(MyEventLog::logDie, std::string(RetryFile::mostBytes, 'x'));
  play("wait 0.2");
  EXPECT_LE(fs::file_size(file()), RetryFile::mostBytes);
  EXPECT_THAT(traced("log", "are dropped"), ElementsAre(HasSubstr("the oldest 5 are dropped")));
}

TEST_F(LogEventApiTest, APipeOrAFileFarLargerThanTheLimitsIsReplacedByTheNextRecord) {
  // Opening a pipe for reading can block until somebody writes to it, so the file's kind has to be
  // checked first.
  ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
  EXPECT_TRUE(RetryFile(file(), 1'800'000'000'000).isEmpty());
  fs::remove(file());
  replaceFile(file(), "1800000000000;s;0;s;http://log.sandbox.test/api/login;s;{}\n");
  // The first line is still a valid record, but a file one byte over the limit is not read at all,
  // so only the new record is found afterwards.
  fs::resize_file(file(), RetryFile::largestFile + 1);
  play("offline");
  send(1);
  EXPECT_TRUE(fs::is_regular_file(file()));
  const auto lines = text::split(readFile(file()).value_or(""), "\n");
  EXPECT_THAT(lines, ElementsAre(HasSubstr(R"({"n":1})"), ""));
  EXPECT_THAT(traced("log", "log.dat is no regular file"), testing::SizeIs(1));
  EXPECT_THAT(traced("log", "log.dat holds 8388609 bytes"), testing::SizeIs(1));
}

TEST_F(LogEventApiTest, AStoredBaseThatIsNoWebAddressGivesWayToTheBuiltInOne) {
  play("pref mem_url_log text 'mailto:ops'");
  send(1);
  send(2);
  EXPECT_THAT(received(), ElementsAre(R"(logDie {"n":1})", R"(logDie {"n":2})"));
  // Two records were sent, but the bad address is logged once.
  EXPECT_THAT(traced("log", "mem_url_log is no http or https address"), testing::SizeIs(1));
}

TEST_F(LogEventApiTest, WithoutTheRequestLayerARecordIsQueued) {
  ApiManager::Instance().node().destroy();
  // Lets the destruction take effect before the next record is sent.
  play("wait 0.1");
  send(1);
  EXPECT_THAT(*readFile(file()), HasSubstr(R"({"n":1})"));
}

} // namespace
} // namespace brixo::Myapi
