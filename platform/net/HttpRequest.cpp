/*
 * Holds one request from set-up to completion, with the body kept in memory or in a file.
 * SendWebRequest checks the address, opens the temporary file if one is needed and passes the
 * request to Http; the backend then reports through the Internal_ calls. Success ends in
 * Internal_Finish and failure in Fail; whichever comes first sets finished_, and a later end is
 * ignored. Internal_Deliver completes the request afterwards, from Http::Step.
 */
#include "platform/net/HttpRequest.h"

#include "platform/engine/Log.h"
#include "platform/net/Http.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for most negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // curl passes header lines with their line break, which goes here.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

std::string HttpRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: a space, 0x20, becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(Method::Get, std::move(url)));
}

std::shared_ptr<HttpRequest> HttpRequest::Head(std::string url) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(Method::Head, std::move(url)));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, const Form& form) {
    auto r = std::shared_ptr<HttpRequest>(new HttpRequest(Method::Post, std::move(url)));
    for (const auto& [key, value] : form) {
        // The pairs (a, 1 2) and (b, &) become a=1%202&b=%26. Each pair adds at least "=", so only
        // the first finds the body empty.
        if (!r->requestBody_.empty()) r->requestBody_ += '&';
        r->requestBody_ += EscapeURL(key) + "=" + EscapeURL(value);
    }
    r->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

void HttpRequest::SetRequestHeader(std::string name, std::string value) {
    if (sent_) {
        Log::Warningf("HttpRequest {}: header \"{}\" set after sending, ignored", url_, name);
        return;
    }
    // A header must not smuggle a line break into the request.
    auto bad = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (name.empty() || bad(name) || bad(value)) {
        Log::Warningf("HttpRequest {}: header \"{}\" refused", url_, name);
        return;
    }
    // A name already present, in whatever case, gets the new value and keeps its place and
    // spelling.
    for (auto& [n, v] : requestHeaders_)
        if (Lower(n) == Lower(name)) {
            v = std::move(value);
            return;
        }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

std::shared_ptr<HttpRequest> HttpRequest::SendWebRequest() {
    auto self = std::static_pointer_cast<HttpRequest>(shared_from_this());
    if (sent_) return self;
    sent_ = true;
    std::string why;
    if (!Http::IsAllowed(url_, &why)) {
        Fail(Result::ConnectionError, why);
    } else if (!downloadFile_.empty()) {
        tempFile_ = downloadFile_ + ".download";
        std::error_code ec;
        // The error code is ignored, since a missing directory shows when the file cannot be
        // opened.
        std::filesystem::create_directories(std::filesystem::path(downloadFile_).parent_path(), ec);
        file_.open(tempFile_, std::ios::binary | std::ios::trunc);
        if (!file_) Fail(Result::DataProcessingError, "cannot write " + tempFile_);
    }
    Http::Send(self);
    return self;
}

void HttpRequest::Abort() {
    if (!sent_ || finished_) return;
    // The backend lets go first; the completion comes with the next Http::Step, not from this
    // call.
    Http::Abort(*this);
    Fail(Result::ConnectionError, "aborted");
}

float HttpRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    std::uint64_t length = 0;
    const std::string announced = GetResponseHeader("content-length");
    auto [p, ec] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
    (void)p;
    // No usable length, or a length of 0, counts as no progress, which also avoids dividing by
    // zero; 50 of 200 bytes gives 0.25.
    if (ec != std::errc() || length == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(length)));
}

std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    auto it = responseHeaders_.find(Lower(name));
    return it == responseHeaders_.end() ? std::string() : it->second;
}

bool HttpRequest::ParseHeaderLine(std::string_view line, std::string& name, std::string& value) {
    line = Trim(line);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view n = Trim(line.substr(0, colon));
    if (n.empty() || n.find_first_of(" \t") != std::string_view::npos) return false;
    name = Lower(n);
    value = std::string(Trim(line.substr(colon + 1)));
    return true;
}

void HttpRequest::Internal_Header(std::string name, std::string value) {
    responseHeaders_[Lower(name)] = std::move(value);
}

bool HttpRequest::Internal_Receive(const char* data, std::size_t size) {
    if (finished_) return false;
    // Compared by subtraction so that the sum cannot overflow, and the first test keeps maxBytes_
    // - size from wrapping. With a cap of 100 and 90 received, 10 more bytes pass (90 > 90 is
    // false) and 20 are refused (90 > 80).
    if (size > maxBytes_ || received_ > maxBytes_ - size) {
        Fail(Result::DataProcessingError,
             "the body is larger than the size cap of " + std::to_string(maxBytes_) + " bytes");
        return false;
    }
    received_ += size;
    if (file_.is_open()) {
        file_.write(data, static_cast<std::streamsize>(size));
        if (!file_) {
            Fail(Result::DataProcessingError, "cannot write " + tempFile_);
            return false;
        }
    } else {
        body_.append(data, size);
    }
    SetProgress(downloadProgress());
    return true;
}

void HttpRequest::Internal_Finish(bool connected, std::string error) {
    if (finished_) return;
    if (!connected) return Fail(Result::ConnectionError, std::move(error));
    // A reply shorter than it announced is an error, never a partial success.
    std::uint64_t length = 0;
    const std::string announced = GetResponseHeader("content-length");
    auto [p, ec] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
    (void)p;
    // A HEAD reply can announce a length but has no body. Without a readable length the check is
    // skipped. It comes before the status check, so a cut-off 404 counts as a connection error.
    if (method_ != Method::Head && ec == std::errc() && received_ != length)
        return Fail(Result::ConnectionError,
                    "truncated reply: " + std::to_string(received_) + " of " + std::to_string(length) + " bytes");
    if (code_ >= 400) return Fail(Result::ProtocolError, "HTTP/1.1 " + std::to_string(code_));
    finished_ = true;
    result_ = Result::Success;
    // Comes after result_ is set, because a failed rename turns the success into a
    // DataProcessingError.
    CloseFile(true);
}

void HttpRequest::Fail(Result r, std::string error) {
    if (finished_) return;
    finished_ = true;
    result_ = r;
    error_ = std::move(error);
    // The body of an HTTP error reply held in memory is kept for the caller; partial data of any
    // other failure is dropped.
    if (r != Result::ProtocolError || !downloadFile_.empty()) body_.clear();
    CloseFile(false);
}

void HttpRequest::CloseFile(bool keep) {
    if (tempFile_.empty()) return;
    // Closed before the move or removal, since Windows does not normally let an open file be
    // renamed or deleted.
    if (file_.is_open()) file_.close();
    std::error_code ec;
    if (keep) {
        std::filesystem::rename(tempFile_, downloadFile_, ec);
        if (ec) {
            std::filesystem::remove(tempFile_, ec);
            result_ = Result::DataProcessingError;
            error_ = "cannot move the download to " + downloadFile_;
        }
    } else {
        std::filesystem::remove(tempFile_, ec);
    }
    tempFile_.clear();
}

void HttpRequest::Internal_Deliver() {
    if (!finished_ || isDone()) return;
    // Holds the object through Complete, during which a handler may drop other references to it.
    auto keep = shared_from_this();
    Complete();
}

}  // namespace engine
