/*
 * Learns an address's length and range support from a HEAD reply, and works out its local file
 * name. UpdateHeaders has to finish before Progress says anything useful, since an unknown length
 * reads as complete.
 */
#include "online/bundles/UrlDownloadStatus.h"

#include "platform/net/HttpRequest.h"

#include <charconv>

namespace game {

float UrlDownloadStatus::Progress() const {
    return totalLength == 0 ? 1.0f : static_cast<float>(static_cast<double>(downloadLength) / totalLength);
}

engine::Routine UrlDownloadStatus::UpdateHeaders() {
    const auto head = engine::HttpRequest::Head(urlName);
    head->SendWebRequest();
    co_await head;
    const bool ok = head->result() == engine::HttpRequest::Result::Success;
    totalLength = ok ? UrlTotalLength(*head) : 0;
    bSupportRange = ok && UrlSupportRange(*head);
}

std::int64_t UrlDownloadStatus::UrlTotalLength(const engine::HttpRequest& reply) {
    const std::string text = reply.GetResponseHeader("Content-Length");
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one positive number: "1024" gives 1024, while "12x", "-5" and a value
    // too big for 64 bits give 0.
    return ec == std::errc() && end == text.data() + text.size() && v > 0 ? v : 0;
}

bool UrlDownloadStatus::UrlSupportRange(const engine::HttpRequest& reply) {
    return !reply.GetResponseHeader("Accept-Ranges").empty();
}

std::string UrlDownloadStatus::CacheNameOf(const std::string& url) {
    // The query goes first, since it may hold slashes and dots of its own: "a/b.v2.zip?x=1/2.0"
    // ends as "b.v2.ab".
    std::string file = url.substr(0, url.find_first_of("?#"));
    if (const auto slash = file.rfind('/'); slash != std::string::npos) file = file.substr(slash + 1);
    if (const auto dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    return file + ".ab";
}

}  // namespace game
