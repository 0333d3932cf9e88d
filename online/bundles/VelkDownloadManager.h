#pragma once

#include "framework/Singleton.h"
#include "online/bundles/AllUrlStatus.h"
#include "online/bundles/UrlParam.h"
#include "online/bundles/VelkDownloadListener.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

// Fetches a list of bundle addresses one after another into the download folder: a HEAD request learns each
// length, a GET streams the body into the file (never held in memory, capped at the listed size), progress is
// reported every frame and one second of real time separates files. A file that gets no length, or a transfer
// that ends short, is a failure that stops the rest of the list, and no partial file stays. Only https
// addresses are fetched (plain http only to hosts the network settings allow). One list runs at a time.
class VelkDownloadManager : public Singleton<VelkDownloadManager> {
public:
    static constexpr float speedFactor = 0.0009765625f;
    static constexpr const char* ConfigFileName = "VelkDownloadConfig.dat";
    static constexpr double kPauseBetweenFilesSeconds = 1.0;

    // Stops what runs, then downloads the pairs in order; a missing list fails with empty texts.
    void AddDownloadUrl(const std::vector<UrlParam>* urlParams);
    void StopDownload();
    void WriteStatusCache();

    AllUrlStatus allUrlStatus;
    std::string configPath;
    std::unique_ptr<VelkDownloadListener> downloadListener;

    static void Reflect(engine::TypeBuilder<VelkDownloadManager>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Routine DownloadRoutine(std::vector<UrlParam> list);
    engine::Routine FileRoutine(std::shared_ptr<UrlDownloadStatus> record, UrlParam pair);
    void ReadStatusCache();

    std::shared_ptr<engine::HttpRequest> currentRequest_;
};

}  // namespace game
