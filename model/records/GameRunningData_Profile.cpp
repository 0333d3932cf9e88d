// The player's own best result per ranking, and the web request for the mail-information service.
#include "framework/sdk/DownloadedImageFile.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/net/HttpRequest.h"
#include "ui/RefreshGroups.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr int kMailInfoTimeout = 10;
constexpr const char* kMailInfoPath = "api/Email/getMultiEmailInfo";

// The service's https address, the application id of its query and the user it asks for, from the setting
// "mailInfoService" ({"url", "appId", "uid"}); none without a whole https setting.
struct MailInfoService {
    std::string url;
    std::string uid;
};

// Reads the service setting and builds the full request address, or returns none if any part is
// unusable, so that the caller has a single case to handle.
std::optional<MailInfoService> MailInfoSettings() {
    const auto& raw = engine::ProjectSettings::raw();
    const auto it = raw.find("mailInfoService");
    if (it == raw.end() || !it->is_object()) return std::nullopt;
    // A missing key and a value that is not a string both read as empty text, which the one check
    // below then rejects.
    const auto text = [&](const char* key) {
        const auto v = it->find(key);
        return v != it->end() && v->is_string() ? v->get<std::string>() : std::string();
    };
    std::string base = text("url");
    const std::string appId = text("appId");
    const std::string uid = text("uid");
    if (!DownloadedImageFile::IsHttps(base) || appId.empty() || uid.empty()) return std::nullopt;
    // The path has no leading slash, so the base must end in one; a base that already does is left
    // alone.
    if (base.back() != '/') base += '/';
    // The application id becomes part of the query and has to be escaped; the user id is returned
    // as it is for the form.
    return MailInfoService{base + kMailInfoPath + "?appid=" + engine::HttpRequest::EscapeURL(appId), uid};
}

}  // namespace

void GameRunningData::SetUnShowActivityMark(int index) {
    const GameRunState* run = IModelHost::State();
    // The time is stored before the refresh event fires, so listeners already read the new mark.
    // Without a run state it is 0.
    mActivityMarkTimestamps[index] = run ? run->GetTimeStamp(true) : 0;
    MarkSection(Section::SaveOtherInfo);
    FireRefreshEvent(RefreshGroups::kRefreshActivityUnlockHint);
}

// Merges a result into the stored best for the ranking; the first result of a ranking is stored
// whole.
void GameRunningData::SetRankHighestScore(int index, const ExRankData& exData) {
    const auto it = mExRankDataDic_.find(index);
    if (it == mExRankDataDic_.end()) {
        mExRankDataDic_.emplace(index, exData);
    } else if (exData.mHighestScore_ > it->second.mHighestScore_) {
        it->second.mHighestScore_ = exData.mHighestScore_;
    } else if (exData.mTime_ != 0 && exData.mHighestScore_ == it->second.mHighestScore_ &&
               exData.mTime_ < it->second.mTime_) {
        it->second.mTime_ = exData.mTime_;
    }
    // The section is marked for saving even when the result brought no improvement.
    MarkSection(Section::SaveRankData);
}

void GameRunningData::PostHttpRequest(std::function<void(const std::optional<std::string>&)> handler) {
    const auto service = MailInfoSettings();
    if (!service) {
        engine::Log::Warning("PostHttpRequest: no https mail-information service in the settings; nothing is sent");
        // The handler is told of the failure at once, within this call, not from a coroutine.
        if (handler) handler(std::nullopt);
        return;
    }
    IModelHost* host = IModelHost::Get();
    if (!host) return;
    host->StartCoroutine(
        PostRequest(service->url, {{"uid", service->uid}, {"lid", "4"}}, std::move(handler), kMailInfoTimeout));
}

// The parameters are taken by value because the coroutine runs on after the caller has returned;
// references could dangle across the awaits.
engine::Routine GameRunningData::PostRequest(std::string url, std::map<std::string, std::string> form,
                                             std::function<void(const std::optional<std::string>&)> handler,
                                             int timeout) {
    std::shared_ptr<engine::HttpRequest> request;
    // An empty form selects a GET request, any other a POST with the form's fields.
    if (!form.empty()) {
        request = engine::HttpRequest::Post(std::move(url), {form.begin(), form.end()});
    } else {
        request = engine::HttpRequest::Get(std::move(url));
    }
    request->SetTimeout(timeout);
    const auto sent = request->SendWebRequest();
    co_await sent;
    co_await engine::NextFrame();
    // A request without a handler is still sent; only its result is dropped.
    if (!handler) co_return;
    // Both a successful transfer and status 200 are required. An empty body with status 200
    // arrives as empty text, which the handler can tell from the nullopt of a failure.
    if (request->result() != engine::HttpRequest::Result::Success || request->responseCode() != 200)
        handler(std::nullopt);
    else
        handler(request->text());
}

}  // namespace game
