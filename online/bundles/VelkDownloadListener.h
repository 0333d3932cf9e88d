/*
 * Lets the download manager report the course of each file without knowing who acts on it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game {

// What the downloader reports of each file.
class VelkDownloadListener {
public:
    virtual ~VelkDownloadListener() = default;
    virtual void OnStart(const std::string& url, std::int64_t size) = 0;
    virtual void OnProgress(const std::string& url, float progress, std::int64_t size, float speed) = 0;
    virtual void OnComplete(const std::string& url, const std::string& downloadPath) = 0;
    // Can come without an OnStart before it, when no length was obtained, and with both texts
    // empty when no list was given.
    virtual void OnFailure(const std::string& url, const std::string& error) = 0;
    virtual void OnCancel(const std::string& url) = 0;
};

}  // namespace game
