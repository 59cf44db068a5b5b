/*
 * Tests the HTTP client against a real server on the loopback interface. The fixture's routes
 * cover a plain page, redirects, a reply that hangs and two that echo what was posted. `fetch`
 * starts a request and keeps calling `deliver` until the reply is there, so replies arrive on the
 * test's own thread. The tests cover redirects, refusals, certificates, timeouts, early exit and
 * request bodies.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

#include <latch>

#include "engine/net/Url.h"
#include "support/LoopbackServer.h"

namespace brixo {
namespace {

using httplib::Request;
using httplib::Response;

struct HttpTest : testing::Test {
  HttpTest() {
    server.Get("/page", [](const Request&, Response& reply) {
      reply.set_header("X-Mark", "page");
      reply.set_content(std::string(1000, 'p'), "application/octet-stream");
    });
    server.Get("/go", [](const Request& request, Response& reply) {
      reply.set_header("X-Hop", "1");
      // Without "to" the route leads back to itself, which makes an endless chain.
      reply.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
    });
    // The handler stays blocked until the fixture goes. `arrived` starts at 1 and may not be
    // counted below zero, so a test can ask for this route only once.
    server.Get("/hang", [this](const Request&, Response&) {
      arrived.count_down();
      testEnded.wait();
    });
    server.Post("/echo", [](const Request& request, Response& reply) {
      reply.body = request.get_header_value("Content-Type") + "|" + request.body;
    });
    server.Post("/parts", [](const Request& request, Response& reply) {
      const auto file = request.get_file_value("file");
      reply.body = request.get_file_value("name").content + "|" + file.filename + "|" + file.content;
    });
    server.start();
  }
  // This must come before the members are destroyed, or a blocked handler would still be waiting
  // while the server shuts down.
  ~HttpTest() override { testEnded.count_down(); }

  HttpResponse fetch(const HttpRequest& request) {
    const auto reply = client->start(request);
    // A reply must not arrive before `deliver` is called, so that callers never get their answer
    // in the middle of a call.
    EXPECT_FALSE(*reply) << "answered inside the call";
    for (; !*reply; std::this_thread::sleep_for(std::chrono::milliseconds(1))) client->deliver();
    return **reply;
  }
  HttpResponse get(const std::string& path) { return fetch(HttpRequest::get(server.url(path))); }

  // Members are destroyed in reverse order: the client goes first, then the server, and the
  // latches that its handlers use go last.
  std::latch arrived{1}, testEnded{1};
  LoopbackServer server;
  // Being optional, it can be ended by a test while the server still runs.
  std::optional<Http> client{std::in_place};
};

TEST_F(HttpTest, FollowsRedirectsAndKeepsTheLastHeaders) {
  const HttpResponse response = get("/go?to=/page");
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body.size(), 1000u);
  // Header names are found whatever their case.
  EXPECT_EQ(response.headers.find("x-MARK"), "page");
  // The redirect's own headers must not mix with those of the final reply.
  EXPECT_EQ(response.headers.find("X-Hop"), std::nullopt);
}

TEST_F(HttpTest, AnErrorStatusFailsWithAText) {
  const HttpResponse response = get("/missing");
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.status, 404);
  EXPECT_THAT(response.error, testing::HasSubstr("404"));
}

TEST_F(HttpTest, RefusesOtherProtocolsEndlessRedirectsAndHugeReplies) {
  // In turn: no address, a file, a redirect to a file, a redirect without end, a port where no
  // server is expected, and a reply of 1000 bytes against a limit of 999.
  const HttpRequest refused[] = {{.url = ""},
                                 {.url = "file:///etc/passwd"},
                                 {.url = server.url("/go?to=file:///etc/passwd")},
                                 {.url = server.url("/go")},
                                 {.url = "http://127.0.0.1:1/"},
                                 {.url = server.url("/page"), .maxReplyBytes = 999}};
  for (const HttpRequest& request : refused) {
    const HttpResponse response = fetch(request);
    // Status 0 means that no usable reply came, unlike the 404 above, where a server did answer.
    EXPECT_EQ(response.status, 0) << request.url;
    EXPECT_NE(response.error, "") << request.url;
  }
}

TEST_F(HttpTest, AnInterceptedReplyIsHeldToTheSameLength) {
  client->intercept([](const HttpRequest&, const Http::Callback& answer) {
    // The answer is given at once, yet `fetch` still checks that it waits for `deliver`.
    answer({.status = 200, .body = std::string(1000, 'p')});
    return true;
  });
  // The limit itself is allowed: 1000 bytes pass at 1000 and fail at 999.
  for (const size_t most : {999, 1000}) {
    const HttpResponse response = fetch({.url = "http://stand-in.test/", .maxReplyBytes = most});
    EXPECT_EQ(response.ok(), most == 1000) << most;
    EXPECT_EQ(response.error, most == 1000 ? "" : "The reply is too large") << most;
  }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  // The certificate names the right host and is valid now, so the one thing wrong with it is that
  // it is signed by its own key.
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
  // It begins a minute in the past and ends in an hour, so its dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  OnLoopback<httplib::SSLServer> impostor(certificate.get(), key.get());
  impostor.start();

  const std::string address = text::replaceAll(impostor.url("/"), "http:", "https:");
  EXPECT_THAT(fetch(HttpRequest::get(address)).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, TimesOut) {
  EXPECT_EQ(fetch({.url = server.url("/hang"), .timeout = 0.05f}).error, "Request timeout");
}

TEST_F(HttpTest, ARequestInFlightHoldsUpNeitherOthersNorTheExit) {
  // The callback may not run at all, not even when the client is ended.
  client->send(HttpRequest::get(server.url("/hang")), [](const HttpResponse&) { ADD_FAILURE(); });
  // Only now is the request known to be at the server and in flight.
  arrived.wait();
  EXPECT_TRUE(get("/page").ok());
  // The route is released later, in the fixture's destructor, so a client that waited for its
  // reply here would hold up the test.
  client.reset();
}

TEST_F(HttpTest, SendsEachKindOfBodyAsItsServerExpects) {
  const std::string echo = server.url("/echo");
  // An empty text is sent without a content type.
  EXPECT_EQ(fetch(HttpRequest::postText(echo, "")).body, "|");
  EXPECT_EQ(fetch(HttpRequest::post(echo, "{}", "application/json")).body, "application/json|{}");
  // Escapes here use lower case hex, the é becomes its two UTF-8 bytes, and brackets and the star
  // stay as they are.
  EXPECT_EQ(fetch(HttpRequest::postText(echo, "{a: (é)*}")).body,
            "application/x-www-form-urlencoded|%7ba%3a%20(%c3%a9)*%7d");
  // The fields keep their order, and an empty value still gets its equals sign.
  EXPECT_EQ(fetch(HttpRequest::postForm(echo, {{"z", "1&2"}, {"a", ""}})).body,
            "application/x-www-form-urlencoded|z=1%262&a=");
  // The quote in the file name would end the quoted name early, so it is sent as %22. The content
  // begins like a part boundary and must still arrive whole.
  const FormFile files[] = {{"file", "a\".png", "\r\n--bytes"}};
  EXPECT_EQ(fetch(HttpRequest::postForm(server.url("/parts"), {{"name", "x y"}}, files)).body,
            "x y|a%22.png|\r\n--bytes");
}

TEST(Url, IsNotFooledAboutItsHost) {
  // Scheme and host are compared without regard to case, and a raw space in the query does not
  // stop the parsing.
  EXPECT_TRUE(Url::parse("HTTP://LocalHost:8080/a?b=c d").value().isLoopback());
  // In the first the loopback address is merely a user name before the @, and in the second it is
  // the start of a longer host name.
  for (const char* away : {"http://127.0.0.1@example.com/", "http://127.0.0.1.example.com/"}) {
    EXPECT_FALSE(Url::parse(away).value().isLoopback()) << away;
  }
}

} // namespace
} // namespace brixo
