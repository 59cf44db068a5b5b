/*
 * Runs a real engine with a sandbox in place of the platform and checks what the sandbox supplies:
 * delayed answers, Java classes, web servers, settings by path, and state kept in files. The
 * fixture owns the engine, a temporary data folder and a sandbox that restart() replaces, so a
 * test can see what one run leaves for the next. Frames pass when a test calls run() or fetch(),
 * in steps of 0.1 s. Many checks read the lines that the trace recorder collected for a channel
 * such as "java", "http" or "log".
 */
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

#include <latch>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "platform/Device.h"
#include "platform/JavaHandle.h"
#include "platform/JavaProxy.h"
#include "sandbox/StoreBilling.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TraceRecorder.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps what it receives as the method's name, a space and the text, so that one string comparison
// covers both.
class Mailbox : public Component {
public:
  std::vector<std::string> received;

private:
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override {
    received.push_back(std::string(method) + " " + text.value_or("(none)"));
    return true;
  }
};

struct SandboxTest : testing::Test {
  SandboxTest() { restart(); }

  void restart(SandboxOptions options = {}) {
    // The old sandbox ends before the next one starts on the same engine and data folder. What was
    // defined on the old one goes with it, so the echo class and server are set up again.
    sandbox.reset();
    sandbox.emplace(engine, options);
    defineEcho();
    sandbox->web().serve("echo.sandbox.test", [](const HttpRequest& request, const Url& url) {
      // The body joins the path, the decoded name and the request's body: "/hi?name=a%20b" with
      // "!" gives "/hia b!". Without a name, at() throws, and the client gets a 500.
      return HttpResponse{200, url.path + decodeForm(url.query).at("name") + request.body};
    });
  }

  void defineEcho() {
    JavaClass& echo = sandbox->java().defineClass("test.Echo");
    echo.define("twice", [](int64_t value) { return value * 2; });
    echo.define("name", [] { return "echo"; });
    // The object keeps the listener it was built with. say() returns at once, and the word reaches
    // the listener's onWord after the delay.
    echo.defineConstructor([this](const JavaRef& /*activity*/, const JavaRef& listener) {
      auto object = std::make_shared<JavaObject>("test.Echo");
      object->define("say", [this, listener](const std::string& word, float delay) {
        sandbox->callBack(delay, listener, "onWord", {word});
        return true;
      });
      return JavaRef(object);
    });
  }

  void set(std::string_view path, std::string_view json) { sandbox->set(path, JsonValue::parse(json)); }
  void run(int frames) {
    while (frames-- > 0) engine.frame(0.1f);
  }
  // Runs frames until the reply is there. The loop has no bound of its own, so it relies on a
  // request ending in either an answer or an error.
  HttpResponse fetch(const HttpRequest& request) {
    const auto reply = http().start(request);
    while (!*reply) run(1);
    return **reply;
  }

  const HttpRequest echoRequest = HttpRequest::post("http://echo.sandbox.test/hi?name=a%20b", "!");
  TraceRecorder traced;
  // Members are destroyed in reverse order: the sandbox first, then the engine it works on, then
  // the folder with their data. Keep this order when adding members.
  TemporaryFolder folder;
  // The content folder is looked for beside the running test program, so the working directory
  // does not matter.
  Engine engine{{.contentFolders = {std::filesystem::canonical("/proc/self/exe").parent_path() / "content"},
                 .dataFolder = folder.path()}};
  std::optional<Sandbox> sandbox;
};

TEST_F(SandboxTest, AnswersComeInALaterFrameInOrderAndWhileTheGameIsFrozen) {
  std::string order;
  frameClock().timeScale = 0;
  // Due after 0.25 s, which frames of 0.1 s reach in the third one, at 0.3 s.
  sandbox->later(0.25, [&] { order += 'd'; });
  // The inner request is made while the first frame's answers run, so its own answer has to wait
  // for the second frame.
  sandbox->later(0, [&] { sandbox->later(0, [&] { order += 'c'; }); });
  // The exception must not keep the answers queued behind it, a and b, from coming in the same
  // frame.
  sandbox->later(0, [&] { throw std::runtime_error("ends only itself"); });
  sandbox->later(0, [&] { order += 'a'; });
  sandbox->later(0, [&] { order += 'b'; });
  for (const char* expected : {"ab", "abc", "abcd"}) {
    run(1);
    EXPECT_EQ(order, expected);
  }
}

TEST_F(SandboxTest, WhatIsAskedEarlyInAFrameIsNotAnsweredInIt) {
  bool answered = false;
  // The clock has already moved when the question is asked, and onFrameBegin is raised afterwards
  // in that same frame. An answer then would come too early for code that expects it in a later
  // frame.
  frameClock().advance(0.1f);
  sandbox->later(0, [&] { answered = true; });
  engine.onFrameBegin.raise();
  EXPECT_FALSE(answered);
  run(1);
  EXPECT_TRUE(answered);
}

TEST_F(SandboxTest, JavaCallsKeepTheirTypesApart) {
  const JavaHandle echo = JavaHandle::ofClass("test.Echo");
  EXPECT_EQ(echo.callStatic<int64_t>("twice", int64_t{21}), 42);
  EXPECT_EQ(JavaHandle::ofClass("android.os.Build$VERSION").staticField<int>("SDK_INT"), 33);
  // The method takes an int64_t. A plain 21 is an int and does not match it, nor does int match
  // the type of the result.
  EXPECT_THROW(echo.callStatic("twice", 21), JavaError);
  EXPECT_THROW(echo.callStatic("twice"), JavaError);
  EXPECT_THROW(echo.callStatic<int>("twice", int64_t{21}), JavaError);
  EXPECT_THROW(echo.callStatic("thrice"), JavaError);
  // name is defined as a static method, so call() does not find it.
  EXPECT_THROW(echo.call("name"), JavaError);
  EXPECT_THROW(JavaHandle::construct("test.Absent"), JavaError);
}

TEST_F(SandboxTest, JavaFailuresAndNullsAreSettings) {
  const JavaHandle echo = JavaHandle::ofClass("test.Echo");
  EXPECT_EQ(echo.callStatic<std::optional<std::string>>("name"), "echo");
  set("java.null", R"(["Echo.name"])");
  // The settings name a method by its class without the package. The handle made before the change
  // sees the null too.
  EXPECT_EQ(echo.callStatic<std::optional<std::string>>("name"), std::nullopt);
  set("java.failing", R"(["Echo.<init>"])");
  EXPECT_THROW(JavaHandle::construct("test.Echo", hostActivity(), nullptr), JavaError);
  // java.null still applies. A result type that has no null gets a value, not an exception.
  EXPECT_EQ(echo.callStatic<std::string>("name"), "");
}

TEST_F(SandboxTest, CallbacksComeOnThePluginsThreadUntilTheProxyEnds) {
  std::vector<std::string> words;
  std::optional<JavaProxy> listener("test.Listener");
  // main is taken here, on the test's thread, and compared inside the handler when a word arrives.
  listener->on("onWord", [&, main = std::this_thread::get_id()](const std::string& word) {
    EXPECT_NE(std::this_thread::get_id(), main);
    words.push_back(word);
  });
  const JavaHandle first = JavaHandle::construct("test.Echo", hostActivity(), *listener);
  const JavaHandle second = JavaHandle::construct("test.Echo", hostActivity(), *listener);
  EXPECT_TRUE(first.call<bool>("say", "late", 0.5f));
  second.call("say", "soon", 0.f);
  EXPECT_THAT(words, ElementsAre());
  // One frame delivers "soon", which has no delay. The proxy then ends before "late" is due at 0.5
  // s, so the ten further frames must not bring it.
  run(1);
  listener.reset();
  run(10);
  EXPECT_THAT(words, ElementsAre("soon"));
  // The trace tells two objects of a class apart by a number: the second one is Echo#2.
  EXPECT_THAT(traced.lines("java"), ElementsAre("Echo.<init>(activity, Listener)", "Echo.<init>(activity, Listener)",
                                                R"(Echo.say("late", 0.5))", R"(Echo#2.say("soon", 0))"));
}

TEST_F(SandboxTest, AFreePluginThreadDoesNotHoldUpFrames) {
  std::latch began(1), framesRan(1);
  restart({.lockstep = false});
  // The task blocks until the test has run its frames. If frames waited for the plugin thread,
  // run(3) would not return and framesRan would not be counted down.
  sandbox->laterOnPluginThread(0, [&] {
    began.count_down();
    framesRan.wait();
  });
  run(3);
  began.wait();
  framesRan.count_down();
  // The task refers to latches that are locals of this test, so the sandbox is stopped before they
  // go.
  sandbox->stop();
}

TEST_F(SandboxTest, MessagesFindANodeByTheNameItHasThen) {
  Node& node = scene().createNode("Before");
  const Ref<Mailbox> mailbox = node.add<Mailbox>();
  // Both messages leave while the node is called "Before". The name is looked up on delivery,
  // after the renaming, so the first finds no node and is logged.
  sandbox->sendMessage(0, "Before", "lost");
  sandbox->sendMessage(0, "After", "hello", "text");
  node.name = "After";
  run(1);
  EXPECT_THAT(mailbox->received, ElementsAre("hello text"));
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("lost")));
}

TEST_F(SandboxTest, ServersAnswerInsideTheProcess) {
  // This is 08:00:00 GMT on 15 January 2027. With the server's clock set 3600 s ahead, its date
  // header says 09:00:00.
  wallClock().set(1'800'000'000'000);
  set("web.clockAhead", "3600");
  const HttpResponse response = fetch(echoRequest);
  EXPECT_EQ(response.body, "/hia b!");
  EXPECT_EQ(response.headers.find("date"), "Fri, 15 Jan 2027 09:00:00 GMT");
  EXPECT_THAT(traced.lines("http"), ElementsAre("POST http://echo.sandbox.test/hi?name=a%20b !"));
  EXPECT_EQ(fetch(HttpRequest::get("http://echo.sandbox.test/no-name")).status, 500);
  // A host that no handler serves gives status 0, whereas a failing handler gives 500.
  EXPECT_EQ(fetch(HttpRequest::get("http://absent.sandbox.test/")).status, 0);
}

TEST_F(SandboxTest, TheNetworkFailsAsItIsSet) {
  const std::string unreachable = HttpResponse::unreachable().error, timedOut = HttpResponse::timedOut().error;
  const std::array<std::string, 3> cases[] = {{"network.online", "false", unreachable},
                                              {"web.down", R"(["echo.sandbox.test"])", unreachable},
                                              {"web.silent", R"(["echo.sandbox.test"])", timedOut},
                                              {"web.delay", "3", timedOut},
                                              {"web.delay", "1", ""}};
  HttpRequest request = echoRequest;
  // With a limit of 2 s, a delay of 3 s ends as a timeout and a delay of 1 s gets through.
  request.timeout = 2;
  for (const auto& [path, value, error] : cases) {
    // A fresh sandbox keeps one case's failure out of the next.
    restart();
    set(path, value);
    EXPECT_EQ(fetch(request).error, error) << path;
    // A server that is down, silent or slow does not make the network itself unreachable.
    EXPECT_EQ(http().isReachable(), path != "network.online");
  }
}

TEST_F(SandboxTest, TheLatestReplyRuleHoldsAndOnlyLoopbackIsReal) {
  LoopbackServer server;
  server.Get("/", [](const httplib::Request&, httplib::Response& reply) { reply.body = "real"; });
  server.start();
  EXPECT_EQ(fetch(HttpRequest::get(server.url("/"))).body, "real");
  EXPECT_EQ(fetch(HttpRequest::get("https://example.invalid/hi")).error, HttpResponse::unreachable().error);

  // A rule applies where its text occurs in the address, even for a host that is otherwise
  // unreachable. The echo address contains both "/hi" and "echo.", and there the later rule wins.
  sandbox->web().reply("/hi", 503, "busy");
  EXPECT_EQ(fetch(HttpRequest::get("https://example.invalid/hi")).body, "busy");
  sandbox->web().reply("echo.", 0, "");
  EXPECT_EQ(fetch(echoRequest).status, 0);
}

TEST_F(SandboxTest, SettingsChangeByPath) {
  set("device.insets.top", "40");
  EXPECT_EQ(service<Display>().safeArea().height, service<Display>().size().y - 40);
  // A remote name may contain dots: "a.b" stays one key, whereas the path given to set() is split
  // at them.
  sandbox->setRemote("a.b", "1");
  EXPECT_EQ(sandbox->settings()["remote"]["a.b"].asText(), "1");
  sandbox->setRemote("a.b", "");
  EXPECT_FALSE(sandbox->settings()["remote"].has("a.b"));
  // Unknown names throw, as does a path that goes on below a plain value, so a misspelt setting
  // cannot pass unnoticed.
  EXPECT_THROW(set("devise.model", "1"), JsonError);
  EXPECT_THROW(set("device.model.deeper", "1"), JsonError);
  EXPECT_THROW(sandbox->settings()["device.absent"], JsonError);
}

TEST_F(SandboxTest, StateOutlivesARunAndSurvivesDamage) {
  const std::string id = deviceInfo().id;
  // Seed 2 would make another id, so an equal one must have come from the file. Once that file is
  // damaged, the seed's own id appears and the broken text is kept under another name.
  restart({.seed = 2});
  EXPECT_EQ(deviceInfo().id, id);
  replaceFile(folder.path() / "sandbox/device-id.json", "{");
  restart({.seed = 2});
  EXPECT_NE(deviceInfo().id, id);
  EXPECT_EQ(readFile(folder.path() / "sandbox/device-id.damaged"), "{");
}

TEST_F(SandboxTest, TheStoresBooksWaitBesideADataFolderThatCannotTakeThem) {
  namespace fs = std::filesystem;
  // Fetches the ledger anew for each use, because restart() replaces the sandbox and a stored
  // reference would dangle.
  const auto ledger = [this]() -> StoreLedger& { return sandbox->standIn<StoreBilling>().ledger(); };
  const fs::path books = folder.path() / "sandbox/store.json", spare = folder.path().string() + ".store";
  const std::string first = ledger().add({.sku = "brixo.gold.1", .paidAt = 1})->id;
  const std::string older = readFile(books).value();
  fs::remove(books);
  fs::create_directories(books / "blocker"); // nothing can take its name
  traced.clear();
  // The data folder refuses the write, so the books go to the spare folder beside it. The
  // confirmation of the first order follows them there.
  const std::string second = ledger().add({.sku = "brixo.gold.2", .paidAt = 1})->id;
  ledger().confirm(first);
  EXPECT_TRUE(fs::exists(spare / "store.json"));
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot keep its store:"), HasSubstr("keeps its store in")));

  // The data folder's copy lacks the second order and the confirmation: each order goes as far as either copy has it.
  fs::remove_all(books);
  replaceFile(books, older);
  // The first run joins the two copies and removes the spare one. The second shows that the joined
  // books in the data folder are complete on their own.
  for (int run = 0; run < 2; ++run) {
    restart();
    const auto& orders = ledger().orders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].state, StoreLedger::State::Confirmed);
    EXPECT_EQ(orders[1].id, second);
    EXPECT_FALSE(fs::exists(spare)) << "the books are back in the data folder";
  }

  traced.clear();
  {
    // While this object lives, neither place can be written, so add() returns null. Three attempts
    // still log one line for each place, not three.
    const FullDisk full;
    for (int attempt = 0; attempt < 3; ++attempt)
      EXPECT_EQ(ledger().add({.sku = "brixo.gold.3", .paidAt = 1}), nullptr);
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot keep its store: " + books.parent_path().string()),
                                               HasSubstr("cannot keep its store: " + spare.string())));
}

TEST_F(SandboxTest, TheShippedServersAreTheSandboxs) {
  // Reads the settings file itself, so an address added there that is not a sandbox host fails
  // here under its name.
  for (const auto& [name, address] : Settings("settings.json")["servers"].members()) {
    EXPECT_TRUE(SandboxWeb::isSandboxHost(Url::parse(address.asText()).value().host)) << name;
  }
}

} // namespace
} // namespace brixo
