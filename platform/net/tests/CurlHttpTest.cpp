#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine {
namespace {

// "/hello" answers a text, "/echo" the request body, anything else 404.
testsupport::LocalHttpServer::Reply Answer(const testsupport::LocalHttpServer::Request& r) {
    testsupport::LocalHttpServer::Reply reply;
    if (r.path == "/hello") {
        reply.body = "hi from the test server";
        reply.headers["X-Test"] = "yes";
    } else if (r.path == "/echo") {
        reply.body = r.body;
    } else {
        reply.status = 404;
        reply.body = "nothing";
    }
    return reply;
}

class CurlHttpTest : public testsupport::EngineTest {
protected:
    static void Finish(const std::shared_ptr<HttpRequest>& r) {
        RunUntil(
            [&] {
                // Frames can pass far faster than a socket answers; the pause at each check gives
                // the transfer real time before the 5000 run out.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return r->isDone();
            },
            5000);
    }
};

TEST_F(CurlHttpTest, GetAndFormPostRoundTripThroughALocalServer) {
    testsupport::LocalHttpServer server(&Answer);
    Http::UseCurl();
    Http::AllowHttpHost("127.0.0.1");

    auto get = HttpRequest::Get(server.Url("/hello"))->SendWebRequest();
    Finish(get);
    EXPECT_EQ(get->result(), HttpRequest::Result::Success) << get->error();
    EXPECT_EQ(get->responseCode(), 200);
    EXPECT_EQ(get->text(), "hi from the test server");
    EXPECT_EQ(get->GetResponseHeader("x-test"), "yes");

    auto post = HttpRequest::Post(server.Url("/echo"), {{"name", "Ace Pilot"}, {"score", "1200"}})->SendWebRequest();
    Finish(post);
    EXPECT_EQ(post->result(), HttpRequest::Result::Success) << post->error();
    // The server echoes the raw body, so this checks the bytes as sent: the space becomes %20, not
    // a plus sign.
    EXPECT_EQ(post->text(), "name=Ace%20Pilot&score=1200");

    auto missing = HttpRequest::Get(server.Url("/nope"))->SendWebRequest();
    Finish(missing);
    EXPECT_EQ(missing->result(), HttpRequest::Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
}

TEST_F(CurlHttpTest, PlainHttpToAHostTheSettingsDoNotAllowIsRefusedBeforeSending) {
    Http::UseCurl();
    auto r = HttpRequest::Get("http://127.0.0.1:9/x")->SendWebRequest();
    Finish(r);
    EXPECT_EQ(r->result(), HttpRequest::Result::ConnectionError);
    // A failed connection would also end as ConnectionError; only the message shows that the
    // request was refused by its scheme.
    EXPECT_NE(r->error().find("only https"), std::string::npos) << r->error();
}

}  // namespace
}  // namespace engine
