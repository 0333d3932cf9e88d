/*
 * Turns download events into calls on shared static actions, which the game sets and a runtime
 * reset clears. A start switches the FPS resolution check off, and a verified, mismatched or
 * failed download switches it back on. A finished file counts as complete only after its MD5
 * check; a mismatch goes to the failure action instead. Analytics events go out separately through
 * TrackEvent.
 */
#include "online/bundles/DefaultListenerInstance.h"

#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sdk/NimboSdk.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/VelkDownloadManager.h"
#include "platform/engine/Runtime.h"

#include <algorithm>

namespace game {
namespace {

// Commas separate keys from values in an event's text, so "a,b" must go in as "a_b".
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ',', '_');
    return text;
}

[[maybe_unused]] const bool kRegistered =
    (engine::Runtime::AddResetHook(&DefaultListenerInstance::Internal_Reset), true);

}  // namespace

const std::array<std::string, 12>& DefaultListenerInstance::EventContents() {
    static const std::array<std::string, 12> names = {
        "1resource_ask_download",         "2resource_aks_download_no",    "3resource_ask_download_yes",
        "4resource_ask_downloadsucess",   "5resource_ask_downloadfail",   "6resource_cover_downloadstart",
        "7resource_cover_downloadsucess", "8resource_cover_downloadfail", "9resource_pre_downloadstart",
        "10resource_pre_downloadsucess",  "11resource_pre_downloadfail",  "12resource_ask_downloadstart",
    };
    return names;
}

// `content` indexes EventContents; an index outside it sends nothing. Url "a,b" with error "x"
// sends "url,a_b,error,x", and an empty part is left out with its key.
void DefaultListenerInstance::TrackEvent(int content, const std::string& url, const std::string& error) {
    if (content < 0 || content >= static_cast<int>(EventContents().size())) return;
    try {
        std::string value;
        if (!url.empty()) value = "url," + Underscored(url);
        if (!error.empty()) value += (value.empty() ? "" : ",") + std::string("error,") + Underscored(error);
        NimboSdk::Instance().TrackEvent(EventContents()[static_cast<std::size_t>(content)], value);
    } catch (const std::exception&) {
        // Analytics never reach the caller.
    }
}

void DefaultListenerInstance::OnStart(const std::string& url, std::int64_t size) {
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    if (StartAction) StartAction(url, size);
}

void DefaultListenerInstance::OnProgress(const std::string& url, float progress, std::int64_t size, float speed) {
    if (ProgressAction) ProgressAction(url, progress, size, speed);
}

void DefaultListenerInstance::OnComplete(const std::string& url, const std::string& downloadPath) {
    AssetBundleManager* manager = AssetBundleManager::GetInstance();
    if (!manager) return;
    // Runs later, in a main-thread queue drain, so it holds its own copies of both strings. The
    // actions are read at that time, not when the download ended.
    manager->UpdateBundleResultAsync(url, downloadPath, [url, downloadPath](bool match) {
        if (match) {
            if (CompleteAction) CompleteAction(url, downloadPath);
        } else if (FailureAction) {
            FailureAction(url, "check file md5 not match:" + downloadPath);
        }
        ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    });
}

void DefaultListenerInstance::OnFailure(const std::string& url, const std::string& error) {
    // No MD5 check follows a failure, so the switch made in OnStart is undone here.
    ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    if (VelkDownloadManager::IsInstantiated())
        if (VelkDownloadManager* downloader = VelkDownloadManager::GetInstance()) downloader->StopDownload();
    if (FailureAction) FailureAction(url, error);
}

void DefaultListenerInstance::OnCancel(const std::string& url) {
    if (CancelAction) CancelAction(url);
}

// The actions are static and outlive any instance; clearing them also releases whatever they
// captured.
void DefaultListenerInstance::Internal_Reset() {
    StartAction = nullptr;
    ProgressAction = nullptr;
    CompleteAction = nullptr;
    FailureAction = nullptr;
    CancelAction = nullptr;
}

}  // namespace game
