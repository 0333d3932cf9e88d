#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// A one-thread HTTP/1.1 server on 127.0.0.1 for the test: "/hello" answers a text, "/echo" the
// request body, anything else 404. It serves until stopped, one connection at a time.
class LocalServer {
public:
    LocalServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        // NOLINTNEXTLINE(bugprone-unused-return-value)
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            Answer(c);
            ::close(c);
        }
    }
    static void Answer(int c) {
        std::string in;
        char buf[4096];
        std::size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<std::size_t>(n));
            headerEnd = in.find("\r\n\r\n");
        }
        std::size_t length = 0;
        if (auto at = in.find("Content-Length: "); at != std::string::npos && at < headerEnd)
            length = std::stoul(in.substr(at + 16));
        while (in.size() < headerEnd + 4 + length) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<std::size_t>(n));
        }
        const std::string path = in.substr(in.find(' ') + 1, in.find(' ', in.find(' ') + 1) - in.find(' ') - 1);
        std::string status = "200 OK", body;
        if (path == "/hello")
            body = "hi from the test server";
        else if (path == "/echo")
            body = in.substr(headerEnd + 4, length);
        else
            status = "404 Not Found", body = "nothing";
        const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nX-Test: yes\r\nConnection: close\r\n\r\n" + body;
        ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class CurlHttpTest : public testsupport::EngineTest {
protected:
    static void Finish(const std::shared_ptr<HttpRequest>& r) {
        RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return r->isDone();
            },
            5000);
    }
};

TEST_F(CurlHttpTest, GetAndFormPostRoundTripThroughALocalServer) {
    LocalServer server;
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
    EXPECT_NE(r->error().find("only https"), std::string::npos) << r->error();
}

}  // namespace
}  // namespace engine
