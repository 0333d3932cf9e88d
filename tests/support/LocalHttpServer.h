/*
 * Serves scripted HTTP replies over a loopback socket so client code can be tested against real
 * connections, including broken ones. The constructor opens the listening socket and starts a
 * thread that accepts a connection, parses one request, records it and sends what the handler
 * returns. The test thread reads the recorded requests under a mutex and the connection count
 * through an atomic. The destructor ends the accept loop and joins the thread before it closes the
 * stalled connections.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

// An HTTP/1.1 server on 127.0.0.1 for tests, on a port of its own: one thread, one connection at a time, each
// answered by `handler` and closed. A reply may leave out its length, stop after some bytes of its body (a cut
// transfer) or never answer (the connection stays open until the server goes). Every request is recorded.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;                            // with its query
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        // Taken once the headers are complete, before the rest of the body is awaited.
        std::chrono::steady_clock::time_point at;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        bool sendLength = true;
        // Content-Length still gives the full body size, so the client can tell that the transfer
        // was cut short.
        std::optional<std::size_t> cutAfter;  // body bytes sent before the connection closes
        bool stall = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one, for Url
        // and Root.
        addr.sin_port = 0;
        // NOLINTNEXTLINE(bugprone-unused-return-value)
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 16);
        // Started last, since Serve needs a listening socket.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // Shutting the socket down wakes a blocked accept with an error, which lets Serve return
        // and the join finish.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
        // Only after the join, because the server thread adds to this list without a lock.
        for (int c : stalled_) ::close(c);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Counts accepted connections, including those that close before a full request arrives, so it
    // can exceed the number of recorded requests.
    int connections() const { return connections_.load(); }
    // Returns a copy, so the caller can inspect it while the server goes on recording.
    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            ++connections_;
            if (!Answer(c)) ::close(c);
        }
    }
    static std::string Lower(std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }
    // False when the connection is closed here; true when it is kept (a stalled reply).
    bool Answer(int c) {
        std::string in;
        char buf[4096];
        std::size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<std::size_t>(n));
            // The last read may already hold the start of the body; those bytes stay in the buffer
            // and count towards the length below.
            headerEnd = in.find("\r\n\r\n");
        }
        Request r;
        r.at = std::chrono::steady_clock::now();
        const std::size_t lineEnd = in.find("\r\n");
        const std::string line = in.substr(0, lineEnd);
        r.method = line.substr(0, line.find(' '));
        const std::size_t p0 = line.find(' ') + 1;
        // For "GET /a?b=1 HTTP/1.1", p0 is 4 and the next space is at 10, so the path is the 6
        // characters "/a?b=1".
        r.path = line.substr(p0, line.find(' ', p0) - p0);
        for (std::size_t at = lineEnd + 2; at < headerEnd;) {
            const std::size_t end = in.find("\r\n", at);
            const std::string h = in.substr(at, end - at);
            if (const auto colon = h.find(':'); colon != std::string::npos)
                r.headers[Lower(h.substr(0, colon))] = h.substr(h.find_first_not_of(' ', colon + 1));
            at = end + 2;
        }
        // Without a Content-Length header the body is taken as empty.
        std::size_t length = 0;
        if (auto it = r.headers.find("content-length"); it != r.headers.end()) length = std::stoul(it->second);
        while (in.size() < headerEnd + 4 + length) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<std::size_t>(n));
        }
        r.body = in.substr(headerEnd + 4, length);
        {
            std::lock_guard lock(mutex_);
            // Recorded before the handler runs, so a client that has its reply will find its
            // request in the list.
            requests_.push_back(r);
        }
        // Runs on the server thread with the mutex released, so a handler may call requests();
        // state it shares with the test needs its own synchronisation.
        const Reply reply = handler_(r);
        if (reply.stall) {
            stalled_.push_back(c);
            return true;
        }
        std::string out =
            "HTTP/1.1 " + std::to_string(reply.status) + " " + (reply.status < 400 ? "OK" : "Error") + "\r\n";
        if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        out += "Connection: close\r\n\r\n";
        // A HEAD reply keeps the length of the body it leaves out.
        if (r.method != "HEAD") out += reply.cutAfter ? reply.body.substr(0, *reply.cutAfter) : reply.body;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
        return false;
    }

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<int> stalled_;
    std::thread thread_;
};

}  // namespace testsupport
