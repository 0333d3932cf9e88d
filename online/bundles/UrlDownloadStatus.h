#pragma once

#include "platform/engine/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

// The record of one address in the download status cache: the length its HEAD reply gave, whether it offers
// ranges, its local file name and whether it was received whole.
class UrlDownloadStatus {
public:
    enum class Status { Waiting = 0, Pause = 1, Cancel = 2, Downloading = 3, Downloaded = 4 };

    std::string urlName;
    std::int64_t totalLength = 0;
    bool bFinished = false;
    std::string cacheName;
    bool bSupportRange = false;
    std::int64_t downloadLength = 0;
    float downloadSpeed = 0;
    Status currentStatus = Status::Waiting;

    // Received / length, 1 while the length is 0.
    float Progress() const;
    // The HEAD request: the length and the range flag (0 and false when it fails).
    engine::Routine UpdateHeaders();

    // The "Content-Length" header as a number, 0 when missing or not one; whether "Accept-Ranges" is set.
    static std::int64_t UrlTotalLength(const engine::HttpRequest& reply);
    static bool UrlSupportRange(const engine::HttpRequest& reply);
    // The address's file name without its ending, plus ".ab".
    static std::string CacheNameOf(const std::string& url);
};

}  // namespace game
