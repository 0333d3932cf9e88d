/*
 * Drives requests frame by frame against a fake backend whose replies are scripted per address.
 * Each test sets its replies first, sends, runs frames until the request is done, then checks the
 * result and, where files matter, what is left on disk. The fixture gives each test the fake and a
 * scratch directory; the fake's list of sent requests shows what really reached the backend.
 */
#include "platform/engine/Runtime.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

using Result = HttpRequest::Result;

class HttpRequestTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        fake = &Http::UseFake();
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("http_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        testsupport::EngineTest::TearDown();
    }
    // Runs frames until the request is done (at most `frames`).
    static void Finish(const std::shared_ptr<HttpRequest>& r, int frames = 300) {
        // This also returns when the frames run out, so a test must still check isDone or the
        // result afterwards.
        RunUntil([&] { return r->isDone(); }, frames);
    }

    FakeHttp* fake = nullptr;
    std::filesystem::path dir;
};

TEST_F(HttpRequestTest, RepliesEndAsSuccessProtocolOrConnectionErrors) {
    fake->SetReply("https://cdn.test/a.txt", {.body = "hello", .headers = {{"ETag", "\"v1\""}}});
    fake->SetReply("https://cdn.test/missing", {.code = 404, .body = "not here"});
    fake->SetReply("https://cdn.test/down", {.connectionError = true});
    // Only 4 of the 10 bytes arrive. The headers were already in, so the code stays 200, but the
    // request ends as ConnectionError and its text is empty.
    fake->SetReply("https://cdn.test/short", {.body = "0123456789", .truncateTo = 4});
    struct Case {
        const char* url;
        Result result;
        long code;
        const char* text;
    };
    const Case cases[] = {
        {"https://cdn.test/a.txt", Result::Success, 200, "hello"},
        {"https://cdn.test/missing", Result::ProtocolError, 404, "not here"},
        {"https://cdn.test/down", Result::ConnectionError, 0, ""},
        {"https://cdn.test/short", Result::ConnectionError, 200, ""},
        {"https://cdn.test/unscripted", Result::ConnectionError, 0, ""},
        {"http://cdn.test/a.txt", Result::ConnectionError, 0, ""},
        {"ftp://cdn.test/a.txt", Result::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = HttpRequest::Get(c.url)->SendWebRequest();
        Finish(r);
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->result(), c.result) << r->error();
        EXPECT_EQ(r->responseCode(), c.code);
        EXPECT_EQ(r->text(), c.text);
    }
    // Five of the seven cases above are https and reach the fake, the unscripted one included; the
    // http and ftp ones are refused earlier. This request makes the sixth in the list of sent
    // ones.
    auto ok = HttpRequest::Get("https://cdn.test/a.txt")->SendWebRequest();
    Finish(ok);
    EXPECT_EQ(ok->GetResponseHeader("etag"), "\"v1\"");
    // Plain http reaches only the hosts the settings allow.
    EXPECT_EQ(fake->sent().size(), 6u);
}

TEST_F(HttpRequestTest, CompletionArrivesInTheAsyncCompletionStepWithProgressOnTheWay) {
    fake->SetReply("https://cdn.test/big", {.body = std::string(100, 'x'), .latencyFrames = 2, .chunks = 4});
    auto r = HttpRequest::Get("https://cdn.test/big");
    std::vector<float> progress;
    // Starts as a phase other than the expected one, so the check below also fails if the handler
    // never runs.
    FramePhase phase = FramePhase::Time;
    r->OnCompleted([&](AsyncOperation*) { phase = Runtime::phase(); });
    r->SendWebRequest();
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        progress.push_back(r->downloadProgress());
    }
    // The 100 bytes come in four chunks of 25. With a latency of 2 nothing has arrived after the
    // first frame; the second brings 25/100 = 0.25, the fifth completes the body, and the sixth
    // shows that progress stays at 1.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1}));
    EXPECT_EQ(phase, FramePhase::AsyncCompletion);
    EXPECT_EQ(r->downloadedBytes(), 100u);
}

TEST_F(HttpRequestTest, TimeOutAbortAndSizeCapLeaveNoPartialFile) {
    fake->SetReply("https://cdn.test/hang", {.never = true});
    fake->SetReply("https://cdn.test/slow", {.body = std::string(400, 'y'), .chunks = 4});
    const std::string target = (dir / "pack.bin").string();
    // The temporary stream closes at the end of this statement, so "old" is on disk before any
    // download starts.
    std::ofstream(target) << "old";

    auto hang = HttpRequest::Get("https://cdn.test/hang");
    hang->SetTimeout(2);
    hang->SendWebRequest();
    // The checks stand on both sides of the 2 second limit: still running at 1.9, ended by 2.1.
    RunSeconds(1.9);
    EXPECT_FALSE(hang->isDone());
    RunSeconds(0.2);
    EXPECT_EQ(hang->result(), Result::ConnectionError);
    EXPECT_NE(hang->error().find("timed out"), std::string::npos);

    auto slow = HttpRequest::Get("https://cdn.test/slow");
    slow->SetDownloadFile(target);
    slow->SendWebRequest();
    // One chunk of 100 bytes arrives per frame, so two frames stop halfway, with the temporary
    // file open and half the body still to come.
    RunFrames(2);
    ASSERT_EQ(slow->downloadedBytes(), 200u);
    EXPECT_TRUE(std::filesystem::exists(target + ".download"));
    slow->Abort();
    Finish(slow);
    EXPECT_EQ(slow->result(), Result::ConnectionError);
    EXPECT_FALSE(std::filesystem::exists(target + ".download"));

    auto capped = HttpRequest::Get("https://cdn.test/slow");
    capped->SetDownloadFile(target);
    // The cap falls inside the third chunk: 200 bytes are within it, 300 would not be. The request
    // thus fails after part of the body has already been accepted.
    capped->SetMaxBytes(250);
    capped->SendWebRequest();
    Finish(capped);
    EXPECT_EQ(capped->result(), Result::DataProcessingError);
    EXPECT_FALSE(std::filesystem::exists(target + ".download"));
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "old");  // never replaced by a partial body

    // The same reply without a cap or an abort shows that the failures above came from those, and
    // that a full body does replace the old file.
    auto whole = HttpRequest::Get("https://cdn.test/slow");
    whole->SetDownloadFile(target);
    whole->SendWebRequest();
    Finish(whole);
    EXPECT_EQ(whole->result(), Result::Success);
    EXPECT_EQ(std::filesystem::file_size(target), 400u);
    EXPECT_TRUE(whole->text().empty());
}

TEST_F(HttpRequestTest, FormPostAndHeadersAreSentAsGiven) {
    fake->SetReply("https://api.test/mail", {.body = "ok"});
    auto post = HttpRequest::Post("https://api.test/mail", {{"uuid", "a b"}, {"json", "{\"k\":1}&x"}});
    post->SetRequestHeader("X-Token", "t1");
    // A line break in a value would start a header line of its own. The whole header is dropped,
    // not cut short, so the sent list below holds just the content type and X-Token.
    post->SetRequestHeader("X-Bad", "one\r\nInjected: yes");
    post->SendWebRequest();
    Finish(post);
    ASSERT_EQ(fake->sent().size(), 1u);
    const auto& sent = fake->sent()[0];
    EXPECT_EQ(sent.method, HttpRequest::Method::Post);
    // The & inside the json value must become %26, or the receiver would read x as another field;
    // the & between the two fields stays as it is.
    EXPECT_EQ(sent.body, "uuid=a%20b&json=%7B%22k%22%3A1%7D%26x");
    EXPECT_EQ(sent.headers, (std::vector<std::pair<std::string, std::string>>{
                                {"Content-Type", "application/x-www-form-urlencoded"}, {"X-Token", "t1"}}));
    EXPECT_EQ(post->text(), "ok");

    auto head = HttpRequest::Head("https://api.test/mail")->SendWebRequest();
    Finish(head);
    // The reply announces 2 bytes, the length of "ok", yet none arrive. For a HEAD request that
    // must not count as a short body.
    EXPECT_EQ(head->result(), Result::Success);
    EXPECT_EQ(head->GetResponseHeader("Content-Length"), "2");
    EXPECT_TRUE(head->text().empty());
}

}  // namespace
}  // namespace engine
