#pragma once

#include "platform/engine/AsyncOperation.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One HTTP request as an async operation: configure, SendWebRequest, then await it or add a
// `completed` handler; completion always reaches the main thread in the async-completion step.
// Only https addresses are sent, except to hosts the settings allow (Http::AllowHttpHost).
class HttpRequest : public AsyncOperation {
public:
    enum class Method { Get, Head, Post };
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    using Form = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Head(std::string url);
    // An application/x-www-form-urlencoded POST of the fields, in order.
    static std::shared_ptr<HttpRequest> Post(std::string url, const Form& form);

    // Before sending.
    void SetRequestHeader(std::string name, std::string value);
    // Whole seconds for the whole request; 0: none.
    void SetTimeout(int seconds) { timeout_ = seconds < 0 ? 0 : seconds; }
    int timeout() const { return timeout_; }
    // The body goes to this file, written through a temporary file beside it and renamed on
    // success; on any failure or abort the temporary is removed and the file left as it was.
    void SetDownloadFile(std::string path) { downloadFile_ = std::move(path); }
    // A body larger than this fails (DataProcessingError) instead of arriving.
    void SetMaxBytes(std::uint64_t bytes) { maxBytes_ = bytes; }

    // Starts the request (once); answers itself, for `co_await request->SendWebRequest()`.
    std::shared_ptr<HttpRequest> SendWebRequest();
    // Stops a running request: no more bytes, partial files removed, ConnectionError "aborted".
    void Abort();

    Method method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return requestHeaders_; }
    const std::string& requestBody() const { return requestBody_; }

    Result result() const { return result_; }
    bool IsSent() const { return sent_; }
    // The status code (0 until headers arrive or without a connection).
    long responseCode() const { return code_; }
    const std::string& error() const { return error_; }
    // The body kept in memory (empty when it went to a file).
    const std::string& text() const { return body_; }
    std::uint64_t downloadedBytes() const { return received_; }
    // Received / announced length; 0 while unknown, 1 once done.
    float downloadProgress() const;
    // Case-insensitive; "" when absent.
    std::string GetResponseHeader(std::string_view name) const;
    const std::map<std::string, std::string>& responseHeaders() const { return responseHeaders_; }

    // ---- for backends (main thread only) ----
    void Internal_SetCode(long code) { code_ = code; }
    void Internal_Header(std::string name, std::string value);
    // False when the transfer must stop (size cap reached, or a file cannot be written).
    bool Internal_Receive(const char* data, std::size_t size);
    // The transfer ended: success (then the code and length decide), or a connection failure.
    void Internal_Finish(bool connected, std::string error);
    bool Internal_Finished() const { return finished_; }
    // The request layer's: completes a finished request.
    void Internal_Deliver();

    // Percent-encodes everything but unreserved characters (RFC 3986), as form fields are sent.
    static std::string EscapeURL(std::string_view text);
    // One header line of a reply ("Name: value"); false for anything else.
    static bool ParseHeaderLine(std::string_view line, std::string& name, std::string& value);

private:
    HttpRequest(Method method, std::string url);
    void Fail(Result r, std::string error);
    void CloseFile(bool keep);

    Method method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::string requestBody_;
    int timeout_ = 0;
    std::string downloadFile_;
    std::uint64_t maxBytes_ = std::numeric_limits<std::uint64_t>::max();

    bool sent_ = false;
    bool finished_ = false;
    Result result_ = Result::InProgress;
    long code_ = 0;
    std::string error_;
    std::string body_;
    std::uint64_t received_ = 0;
    std::map<std::string, std::string> responseHeaders_;  // names in lower case
    std::ofstream file_;
    std::string tempFile_;
};

}  // namespace engine
