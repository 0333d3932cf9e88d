#pragma once

#include "online/bundles/VelkDownloadListener.h"

#include <array>
#include <functional>
#include <string>

namespace game {

// The downloader's one listener: a finished file goes to the MD5 check, whose result becomes completion or
// failure; each event also reaches a hook that the download dialogs and the pre-download replace wholesale. The
// frame-rate watcher pauses while a file downloads.
class DefaultListenerInstance final : public VelkDownloadListener {
public:
    static inline std::function<void(const std::string& url, std::int64_t size)> StartAction;
    static inline std::function<void(const std::string& url, float progress, std::int64_t size, float speed)>
        ProgressAction;
    static inline std::function<void(const std::string& url, const std::string& path)> CompleteAction;
    static inline std::function<void(const std::string& url, const std::string& error)> FailureAction;
    static inline std::function<void(const std::string& url)> CancelAction;

    static const std::array<std::string, 12>& EventContents();
    // One download event: "url" with the address and "error" with the text (each "," made "_"), either pair left
    // out when empty. An index outside 0 to 11 sends nothing.
    static void TrackEvent(int content, const std::string& url, const std::string& error);

    void OnStart(const std::string& url, std::int64_t size) override;
    void OnProgress(const std::string& url, float progress, std::int64_t size, float speed) override;
    void OnComplete(const std::string& url, const std::string& downloadPath) override;
    void OnFailure(const std::string& url, const std::string& error) override;
    void OnCancel(const std::string& url) override;

    static void Internal_Reset();
};

}  // namespace game
