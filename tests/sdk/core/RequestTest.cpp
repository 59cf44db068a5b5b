/*
 * Checks web requests from the body that is sent to the answer that the caller hears, including
 * the cache for replies, the online time and the typed APIs built on top. The sandbox web plays
 * the server, and keep() writes each answer down as ok or failed with its text. Answers arrive
 * during a later update, so each request is followed by a wait before the list is compared.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "sdk/core/DownloadCache.h"
#include "sdk/core/GiftCodeAPI.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class RequestTest : public SdkCoreTest {
protected:
  RequestResult keep() {
    return [this](bool success, const std::string& text) { answers.push_back((success ? "ok " : "failed ") + text); };
  }

  const std::string url = "http://a.sandbox.test/list";
  ApiManager& api = ApiManager::Instance();
  std::vector<std::string> answers;
};

// A kind of API for this test alone, with an instance of its own to queue callbacks on.
class PingApi : public SingleTonApi<PingApi, ApiResultOb> {};

TEST_F(RequestTest, SendsEachKindOfBody) {
  std::vector<std::string> received;
  sandbox().web().serve("a.sandbox.test", [&](const HttpRequest& request, const Url&) {
    // A request without a body is written as "none " with a trailing space, because the separator
    // is added in any case.
    received.push_back(request.headers.find("content-type").value_or("none") + ' ' + request.body);
    return HttpResponse{200};
  });
  replaceFile(dataPath() / "face.png", "pixels");
  api.postRequest(url, keep());
  api.postRequest(url, "a b&c", keep());
  api.postRequest(url, JsonBytes(R"({"a": 1})"), keep());
  // The fields are sent in the order given, z before a, and are not sorted.
  api.postRequest(url, {{"z", "1"}, {"a", "2"}}, {}, keep());
  api.postRequest(url, {}, {{"avatar", dataPath() / "face.png"}}, keep());
  play("wait 0.5");
  EXPECT_THAT(received, ElementsAre("none ", "application/x-www-form-urlencoded a%20b%26c",
                                    R"(application/json {"a": 1})", "application/x-www-form-urlencoded z=1&a=2",
                                    AllOf(StartsWith("multipart/form-data"), HasSubstr(R"(filename="face.png")"))));
}

TEST_F(RequestTest, AFormFileThatCannotBeReadIsAnsweredLater) {
  api.postRequest(url, {}, {{"avatar", dataPath() / "gone.png"}}, keep());
  // Even a failure known before anything is sent is not answered within the call, so a caller may
  // finish its own set-up first.
  EXPECT_TRUE(answers.empty());
  play("wait 0.1\nexpect not seen http /list");
  EXPECT_THAT(answers, ElementsAre(AllOf(StartsWith("failed"), HasSubstr("gone.png"))));
}

TEST_F(RequestTest, TheCacheKeepsLongSuccessfulRepliesAndAnswersOnlyOnline) {
  // A redirect that was not followed, and a body beside a status that has none, are no replies.
  for (const char* world : {"reply /list 302 [7,7,7]", "reply /list 204 [8,8,8]", "reply /list 404 not-found",
                            "reply /list 200 [1,2]", "reply /list 200 [1,2,3]", "reply /list 200 [4,5,6]", "offline"}) {
    play(world);
    api.getRequest(url, keep(), {.isgetCache = true, .isCache = true});
    play("wait 0.5");
  }
  EXPECT_THAT(answers, ElementsAre("failed HTTP status 302 is no reply", "failed HTTP status 204 is no reply",
                                   StartsWith("failed"), "ok [1,2]", "ok [1,2,3]", "ok [1,2,3]", StartsWith("failed")));
}

TEST_F(RequestTest, ACachedReplyLongerThanAnyReplyMayBeIsNotAnswered) {
  play("reply /list 200 [7,8,9]");
  // A cached file of exactly the limit is answered, with 3 more characters for "ok " in front. One
  // byte more and the file is passed over, so the reply comes from the web.
  for (const size_t length : {ApiManager::maxReplyBytes, ApiManager::maxReplyBytes + 1}) {
    replaceFile(DownloadCache::pathOf(url, TypeData::Text), std::string(length, '1'));
    api.getRequest(url, keep(), {.isgetCache = true});
    play("wait 0.5");
  }
  ASSERT_THAT(answers, testing::SizeIs(2));
  EXPECT_EQ(answers[0].size(), 3 + ApiManager::maxReplyBytes);
  EXPECT_EQ(answers[1], "ok [7,8,9]");
  EXPECT_THAT(traced("log", "bytes, more than"), ElementsAre(HasSubstr("holds 262145 bytes, more than the 262144")));
}

TEST_F(RequestTest, TheOnlineTimeIsThePagesDate) {
  std::vector<int64_t> times;
  for (const char* world : {"set web.clockAhead 3600", "offline"}) {
    play(world);
    api.getTimeOnline([&](bool, int64_t time) { times.push_back(time); });
    play("wait 0.3");
  }
  // The page is 3600 seconds ahead of the sandbox clock, which adds 3'600'000 milliseconds.
  // Without a connection the time is -1.
  EXPECT_THAT(times, ElementsAre(1'800'003'600'000, -1));
}

TEST_F(RequestTest, AKindAnswersEachRequestOnceUnderAnIdOfItsOwn) {
  std::vector<int64_t> ids;
  PingApi& ping = PingApi::Instance();
  const auto note = [&](const auto& record) { answers.push_back(record ? record->message : "none"); };
  for (const auto& [id, reply] :
       {std::pair(1000, R"({"message":"hi"})"), {1000, "<html>"}, {999, "null"}, {5000, "[]"}}) {
    sandbox().web().reply("/list", 200, reply);
    // The callback is queued first because the request needs the id that comes back, which may
    // differ from the one asked for: 1000 is taken the second time and becomes 1001, 999 lies
    // below the last and becomes 1002, and 5000 is kept.
    ping.GetRequest(ids.emplace_back(ping.addQueueCallback(id, note)), url);
    play("wait 0.3");
  }
  // Request 1000 has had its answer, so this late error reaches no callback. The last "none" comes
  // from the gift code check.
  ping.onLoadErr(1000, "again");
  GiftCodeAPI::Instance().check("CODE", note);
  play("wait 0.3");
  EXPECT_THAT(ids, ElementsAre(1000, 1001, 1002, 5000));
  EXPECT_THAT(answers, ElementsAre("hi", "none", "none", "none", "none"));
}

} // namespace
} // namespace brixo
