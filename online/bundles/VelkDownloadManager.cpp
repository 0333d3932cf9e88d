/*
 * Downloads a list of files in a single chain of coroutines and keeps a status record of each
 * address on disk. AddDownloadUrl stops the running chain and starts DownloadRoutine, which awaits
 * one FileRoutine after another. FileRoutine asks for the length, streams the body to the target
 * file, reports to the listener each frame and judges the result. The request in flight is shared
 * through currentRequest_, so that StopDownload and OnDestroy can abort it from outside. Awake
 * must have set the listener, the folder and the records before a list is added.
 */
#include "online/bundles/VelkDownloadManager.h"

#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpRequest.h"

#include <filesystem>

namespace game {
namespace {

std::string CacheFile() {
    return std::string(AssetBundleData::kDownloadFolder) + "/" + VelkDownloadManager::ConfigFileName;
}

}  // namespace

void VelkDownloadManager::Awake() {
    downloadListener = std::make_unique<DefaultListenerInstance>();
    StopDownload();
    const AssetBundleManager* manager = AssetBundleManager::GetInstance();
    configPath = manager && manager->bundleData ? manager->bundleData->downloadPath : AssetBundleData::DownloadFolder();
    ReadStatusCache();
}

void VelkDownloadManager::OnDestroy() {
    StopAllCoroutines();
    if (currentRequest_) currentRequest_->Abort();
    WriteStatusCache();
    Singleton<VelkDownloadManager>::OnDestroy();
}

void VelkDownloadManager::OnApplicationQuit() {
    StopAllCoroutines();
}

void VelkDownloadManager::ReadStatusCache() {
    // Emptied first, so a missing file simply leaves no records.
    allUrlStatus = AllUrlStatus{};
    if (!engine::Files::Exists(engine::FileRoot::Persistent, CacheFile())) return;
    const auto text = engine::Files::ReadAllText(engine::FileRoot::Persistent, CacheFile());
    if (!text || !allUrlStatus.FromText(*text))
        engine::Log::Warning("VelkDownloadManager: VelkDownloadConfig.dat is damaged; it counts as empty");
}

void VelkDownloadManager::WriteStatusCache() {
    engine::Files::CreateDirectory(engine::FileRoot::Persistent, AssetBundleData::kDownloadFolder);
    if (!engine::Files::WriteAllText(engine::FileRoot::Persistent, CacheFile(), allUrlStatus.ToText()))
        engine::Log::Warning("VelkDownloadManager: the status cache could not be written: " +
                             engine::Files::LastError());
}

void VelkDownloadManager::StopDownload() {
    engine::Log::Info("VelkDownloadManager: StopDownload");
    // With its routine stopped, an aborted transfer is not reported to the listener as a failure.
    StopAllCoroutines();
    // An aborted transfer removes its partial file.
    if (currentRequest_) currentRequest_->Abort();
    currentRequest_.reset();
}

void VelkDownloadManager::AddDownloadUrl(const std::vector<UrlParam>* urlParams) {
    StopDownload();
    if (!urlParams) {
        downloadListener->OnFailure("", "");
        return;
    }
    // The routine takes the list by value, so the caller's vector need not outlive this call.
    StartCoroutine(DownloadRoutine(*urlParams));
}

engine::Routine VelkDownloadManager::DownloadRoutine(std::vector<UrlParam> list) {
    for (const UrlParam& pair : list) {
        auto record = allUrlStatus.AddUrl(pair.url, pair.version);
        engine::Routine file = FileRoutine(record, pair);
        co_await std::move(file);
        // Real time: a paused game (time scale 0) must not hold the downloads.
        co_await engine::WaitForSecondsRealtime(kPauseBetweenFilesSeconds);
    }
}

engine::Routine VelkDownloadManager::FileRoutine(std::shared_ptr<UrlDownloadStatus> record, UrlParam pair) {
    co_await record->UpdateHeaders();
    // Zero stands for a failed HEAD request as well as for a missing or unreadable length. Without
    // a length, neither the progress nor the completeness of the file could be judged.
    if (record->totalLength == 0) {
        record->currentStatus = UrlDownloadStatus::Status::Waiting;
        downloadListener->OnFailure(pair.url, "obtain src length is zero!");
        co_return;
    }
    const std::string target = (std::filesystem::path(configPath) / record->cacheName).string();
    downloadListener->OnStart(pair.url, record->totalLength);
    record->currentStatus = UrlDownloadStatus::Status::Downloading;
    auto request = engine::HttpRequest::Get(pair.url);
    request->SetDownloadFile(target);
    // The listed size goes before the server's own figure. With 1000 listed and a HEAD length of
    // 1200, the transfer is stopped at the cap, falls short of 1200 and counts as failed. With no
    // listed size, the HEAD length is the cap.
    const std::int64_t cap = pair.size > 0 ? pair.size : record->totalLength;
    request->SetMaxBytes(static_cast<std::uint64_t>(cap));
    currentRequest_ = request;
    request->SendWebRequest();
    const double start = engine::Time::realtimeSinceStartup();
    for (;;) {
        record->downloadLength = static_cast<std::int64_t>(request->downloadedBytes());
        const double elapsed = engine::Time::realtimeSinceStartup() - start;
        // An average since the start of the file, not the speed of the moment. The factor is
        // 1/1024, so 2097152 bytes after 4 seconds give 512 KiB per second. The test on the
        // elapsed time keeps the division away from zero.
        if (record->downloadLength > 0 && elapsed > 0)
            record->downloadSpeed = static_cast<float>(record->downloadLength * speedFactor / elapsed);
        // Checked before the report, so the last round sends no progress event; a listener must
        // take the end from OnComplete or OnFailure and not wait for a progress of 1.
        if (request->isDone()) break;
        downloadListener->OnProgress(pair.url, record->Progress(), record->totalLength, record->downloadSpeed);
        co_await engine::NextFrame();
    }
    // A transfer that has ended must no longer be open to the Abort in StopDownload and OnDestroy.
    currentRequest_.reset();
    // Read again, because bytes may have arrived between the count at the top of the loop and the
    // check for the end.
    record->downloadLength = static_cast<std::int64_t>(request->downloadedBytes());
    const bool whole =
        request->result() == engine::HttpRequest::Result::Success && record->downloadLength >= record->totalLength;
    if (!whole) {
        // A failed request leaves no file; a short one that succeeded must not stay either.
        std::error_code ec;
        std::filesystem::remove(target, ec);
        record->currentStatus = UrlDownloadStatus::Status::Waiting;
        engine::Log::Warning("VelkDownloadManager: " + record->cacheName + " ended short (" + request->error() + ")");
        // Written before the listener hears of the failure, so the records on disk are up to date
        // whatever it does next.
        WriteStatusCache();
        downloadListener->OnFailure(pair.url, "short transfer");
        co_return;
    }
    record->currentStatus = UrlDownloadStatus::Status::Downloaded;
    record->bFinished = true;
    // Told before the cache is written, so a change the listener makes to the record during this
    // call is saved as well.
    downloadListener->OnComplete(pair.url, target);
    WriteStatusCache();
}

void VelkDownloadManager::Reflect(engine::TypeBuilder<VelkDownloadManager>& t) {
    (void)t;
}

ENGINE_REGISTER_TYPE(VelkDownloadManager)

}  // namespace game
