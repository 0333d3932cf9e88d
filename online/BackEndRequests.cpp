// The request side of the backend facade: the envelope, the request URL, replies and their failures, and the
// login apply.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Debugger.h"
#include "framework/sdk/NimboSdk.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/PlayerRecordSync.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/links/IUI_SaveGame.h"
#include "online/net/NetConfig.h"
#include "online/net/NetManager.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveReports.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/net/HttpRequest.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Falls back to the SDK's version name when there is no live game manager, so an envelope or URL
// can be built without one.
std::string AppVersion() {
    if (GameManager* gm = LiveGameManager()) return gm->AppVersion();
    return NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_VERSION_NAME);
}

// Without a live manager, or before its running data exists, the tip is dropped silently, so
// callers need no check of their own.
void ShowTip(int row) {
    if (GameManager* gm = LiveGameManager(); gm && gm->GetRunningData()) gm->GetRunningData()->ShowTips(row, false, "");
}

}  // namespace

// Builds a fresh envelope for each call, reading every value at that moment. Callers copy it into
// their own message, as GetAssetBundleInfo does.
std::shared_ptr<ReqBase> BackEnd::mReqBase() {
    auto envelope = std::make_shared<ReqBase>();
    envelope->set_uuid(UUID());
    std::string appId = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_APP_ID);
    // An empty id and the single underscore both count as not configured, and the id in the online
    // settings takes their place.
    if (appId.empty() || appId == "_") appId = OnlineSettings::Get().applicationId;
    envelope->set_appid(appId);
    envelope->set_appversion(AppVersion());
    envelope->set_apiversion(API_VERSION);
    envelope->set_timestamp(timestamp());
    envelope->set_token(token());
    GameManager* gm = LiveGameManager();
    if (gm && gm->mUuidData_) envelope->set_syncversion(gm->mUuidData_->SyncVersion());
    envelope->set_keyhash(KeyHash());
    // The player's record goes along only once the archive is loaded. Its presence is also what
    // SnapshotIdOf tests to decide whether a request carried a snapshot.
    if (gm && gm->ArchiveIsLoad())
        if (const auto person = PlayerRecordSync::GenerateSyncPerson()) *envelope->mutable_person() = *person;
    return envelope;
}

// The query repeats part of the envelope in plain keys. The country is upper-cased before it is
// escaped, so "us" is sent as country=US. The path and the API version go in as they are; a device
// model such as "A&B" becomes A%26B.
std::string BackEnd::GetURL(int sendCode, const std::string& customPath) {
    // Each value is percent-encoded: a device model or a country code must not add query keys of its own.
    const auto e = [](const std::string& v) { return engine::HttpRequest::EscapeURL(v); };
    return engine::StringFormat::Format("{0}?model={1}&uuid={2}&lang={3}&country={4}&v={5}&os={6}&api_v={7}",
                                        NetConfig::GetPath(sendCode, customPath), e(DeviceModel()), e(UUID()),
                                        e(LanguageCode()),
                                        e(Upper(NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_COUNTRY))),
                                        e(AppVersion()), e(OSString()), API_VERSION);
}

void BackEnd::GetAssetBundleInfo(const std::function<void(const RespAssetbundles&)>& callback,
                                 const std::function<void(const std::string&, std::uint32_t)>& result) {
    (void)callback, (void)result;
    auto query = std::make_shared<ReqAssetbundles>();
    *query->mutable_request() = *mReqBase();
    query->set_os(OS());
    if (AssetBundleManager* manager = AssetBundleManager::GetInstance())
        query->set_assetversion(manager->GetAssetVersion());
    // Built as a request would carry it, and dropped: nothing sends it.
    const Protocol<ReqAssetbundles> packet(query);
    (void)packet;
}

bool BackEnd::IsCanConnectServer() {
    return NetManager::IsNetConnect();
}

bool BackEnd::IsNetValidAndPopTip() {
    if (IsCanConnectServer()) return true;
    ShowTip(39);
    return false;
}

// Finds the envelope by its type, not by a field name, so it works for any reply message that
// holds one directly. The first singular field of that type decides: if it is unset the result is
// null and no later field is tried. The pointer refers into the reply and must not outlive it.
const RespBase* BackEnd::ResponseEnvelope(const google::protobuf::Message& reply) {
    const auto* type = reply.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const auto* field = type->field(i);
        // For a field that is not a message, message_type() is null, so scalar fields fail this
        // comparison without a separate check.
        if (field->message_type() == RespBase::descriptor() && !field->is_repeated()) {
            if (!reply.GetReflection()->HasField(reply, field)) return nullptr;
            return static_cast<const RespBase*>(&reply.GetReflection()->GetMessage(reply, field));
        }
    }
    return nullptr;
}

// The id is the manager's counter at the time of this call, not a value read from the envelope.
// Call it right after the envelope is built, or the id may belong to a later snapshot.
std::optional<int> BackEnd::SnapshotIdOf(const ReqBase& envelope) {
    const GameManager* gm = LiveGameManager();
    if (!gm || !envelope.has_person()) return std::nullopt;
    return gm->mGenerateCounter_;
}

// The time check and the sync version are taken from any reply that has an envelope, even a failed
// one. Only the completion of a snapshot depends on success.
void BackEnd::OnResponse(bool isSuccess, const std::shared_ptr<Protocol<>>& request, const RespBase* response) {
    if (!response) return;
    ServerConfig::CheckNetTime(response->timestamp());
    GameManager* gm = LiveGameManager();
    // A sync version of 0 is read as "none given", so it does not overwrite the last known one.
    if (response->syncversion() != 0 && gm && gm->mUuidData_)
        gm->mUuidData_->SetLastSyncVersion(response->syncversion());
    // The server holds the snapshot this request carried; a later snapshot is still pending.
    if (isSuccess && gm && request && request->mSnapshotId_) gm->OnSyncComplete(*request->mSnapshotId_);
}

// Sorts a failure into one of three kinds and reports it. isShowTips silences only the tip on
// screen; the log line and both analytics events go out regardless.
void BackEnd::LogResponseFailStatus(const NetResponse<>& response, const std::string& msg, bool isShowTips) {
    struct Kind {
        const char* status;
        int tip;
        const char* note;
        const char* event;
    };
    static constexpr Kind kServerFalse{"ServerReturnFalse", 39, " ,服务器返回错误", "connecterror"};
    static constexpr Kind kTimeOut{"ServerTimeOut", 39, " , 超时", "connecterror"};
    static constexpr Kind kBadData{"ServerError", 42, ",服务器返回成功，数据异常", "dataerror"};
    // A timeout wins over the response code. Code 500 without a timeout gives ServerReturnFalse
    // and tip 39, any code with a timeout gives ServerTimeOut, and 200 without one gives
    // ServerError with tip 42, since the transfer worked but the data did not.
    const Kind& kind = response.ResponseCode != 200 && !response.IsTimeOut ? kServerFalse
                       : response.IsTimeOut                                ? kTimeOut
                                                                           : kBadData;
    NimboSdk::Instance().TrackEvent(
        "NetError", engine::StringFormat::Format("resp,{0},{1},{2}", msg, kind.status, response.ResponseCode));
    if (isShowTips) ShowTip(kind.tip);
    Debugger::LogWithTypePrefix(Debugger::Level::Warning, Debugger::Type::eNet,
                                "response is Not Success " + msg + kind.note);
    NimboSdk::Instance().TrackEvent(kind.event, "");
}

// The reply and the callback are taken by value because the coroutine outlives the call:
// references could dangle after the first suspension. The callback is run only by
// ApplyLoginChoice, so the early exits here do not report to it.
engine::Routine BackEnd::WaitMainMenuAndSaveGameData(std::shared_ptr<RespLogin> reply,
                                                     std::function<void(bool)> callback) {
    if (mCurWaitLoginData || !reply) co_return;
    // A reply is taken only when it is a success for an account that is not banned, with a uuid that can name a
    // save: anything else would open a save for a name the server chose.
    if (!reply->success() || reply->isinblack() || !SaveLink::IsValidSaveName(reply->uuid()) ||
        reply->uuid() == "Default") {
        Debugger::LogWithTypePrefix(Debugger::Level::Warning, Debugger::Type::eNet,
                                    "the login reply is not applied: not a success, banned, or no usable uuid");
        co_return;
    }
    // Set before the first suspension, so a second reply that arrives while this one waits is
    // turned away by the check at the top. Every exit from here on must reset it, or no later
    // login reply would be taken.
    mCurWaitLoginData = reply;
    co_await engine::NextFrame();
    const auto menuOrSplash = [] {
        UI_Manager* ui = UI_Manager::GetInstance();
        return ui && (ui->IsWindowExist(WindowNames::kUI_MainMenu) || ui->IsWindowExist(WindowNames::kUI_Splash));
    };
    co_await engine::WaitUntil(menuOrSplash);
    // The merge changes the reply in place and comes before the window opens. The window and
    // ApplyLoginChoice share this same object, so both see the merged record.
    if (reply->has_syncdata() && reply->syncdata().has_person())
        PlayerRecordSync::MergePlayerProgress(*reply->mutable_syncdata()->mutable_person());
    UI_Manager* ui = UI_Manager::GetInstance();
    auto* window = ui ? ui->CreateAndAddWindowByName<IUI_SaveGame>(WindowNames::kUI_SaveGame, "TopMost",
                                                                   UI_Manager::UIAddType::eSuperposition)
                      : nullptr;
    if (!window) {
        engine::Log::Warning("BackEnd: the save choice window could not be opened; the login reply is dropped");
        mCurWaitLoginData.reset();
        co_return;
    }
    // The loop below watches this handle and ends when the window is gone. The cast is dynamic
    // because the window is known here only by its interface.
    engine::Ref<engine::Behaviour> open(dynamic_cast<engine::Behaviour*>(window));
    window->InitWithData(reply,
                         [reply, callback](bool isUseCloud) { return ApplyLoginChoice(reply, isUseCloud, callback); });
    // Checked every frame, because a tutorial may also start while the window is open. Ending one
    // also restores the page view's shared tap and drag switches and empties its tap rectangle.
    while (open) {
        if (UI_TutorManager* tutor = UI_TutorManager::GetInstance(); tutor && tutor->IsTutoring()) {
            tutor->ForceEndTutor();
            HVPageView::sEnableTapAction_() = true;
            HVPageView::sEnableDragAction() = true;
            HVPageView::sTapControlRect_() = engine::Rect{};
        }
        co_await engine::NextFrame();
    }
    mCurWaitLoginData.reset();
}

// Takes over the account's identity, bindings and sync versions for either choice, and the cloud
// record only when isUseCloud is set. False means that the manager or the reply was missing, or
// that applying the cloud data threw.
bool BackEnd::ApplyLoginChoice(const std::shared_ptr<RespLogin>& reply, bool isUseCloud,
                               const std::function<void(bool)>& callback) {
    GameManager* gm = LiveGameManager();
    if (!reply || !gm) return false;
    // The callback runs before the save, so whatever it changes is part of the archive written
    // next.
    const auto finish = [&](bool result) {
        if (callback) callback(result);
        gm->SaveArchiveData(true);
    };
    SetUUID(reply->uuid());
    GameManager::SetLoginOpenID(CurLoginOpenId);
    // With no current open id there is nothing to match, so the warning is skipped. A mismatch is
    // only logged and does not stop the login.
    bool matched = CurLoginOpenId.empty();
    for (const ThirdPartyId& bind : reply->thirdpartybinds()) {
        if (bind.platform().empty() || bind.openid().empty()) continue;
        if (gm->mUuidData_) gm->mUuidData_->AddMapUUid(GameManager::LoginUuid(), bind.openid(), bind.platform());
        matched = matched || bind.openid() == CurLoginOpenId;
    }
    if (!matched) engine::Log::Warning("BackEnd: no binding of the reply names the current open id");
    const std::uint32_t syncVersion = reply->has_response() ? reply->response().syncversion() : 0;
    if (gm->mUuidData_) {
        gm->mUuidData_->SetSyncVersion(syncVersion);
        gm->mUuidData_->SetLastSyncVersion(syncVersion);
    }
    // Keeping the local progress ends here: the identity has changed, but the player's record is
    // left alone.
    if (!isUseCloud) {
        finish(true);
        return true;
    }
    try {
        GameManager::IsForceOverwrite = false;
        if (reply->has_syncdata() && reply->syncdata().has_person())
            PlayerRecordSync::CheckPerson(reply->syncdata().person(), true);
        ServerConfig::CheckServerConfig(reply);
        DailyResets::CheckNewDayAndReset();
        if (gm->mUuidData_) gm->mUuidData_->SetLocalArchiveSaved(true);
        if (reply->uploadresult() != 2)
            PushActionDelayFrame(
                [] {
                    // The UI manager is looked up when the delayed action runs, since it may have
                    // gone in the meantime.
                    if (UI_Manager* ui = UI_Manager::GetInstance())
                        ui->InvokeRefreshEvent("", RefreshGroups::kCheckOpen);
                },
                2);
        // The diagnostic names the account: it goes to the debug log, masked, never to the screen.
        const std::string sdkUuid = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_UUID);
        const std::string diagnostic = "login: device " + SaveReports::MaskId(sdkUuid) + " (" +
                                       SaveReports::MaskId(Md5Encrypt(sdkUuid, false)) + "), uuid " +
                                       SaveReports::MaskId(reply->uuid()) + ", open id " +
                                       SaveReports::MaskId(CurLoginOpenId) + ", ip " + SaveReports::MaskId(GetIP()) +
                                       ", root " + NetConfig::Root() + ", end point " + NetConfig::RequestUrl();
        // The text is complete before the delay and captured by value, so the action needs neither
        // the reply nor the current account state.
        PushActionDelay([diagnostic] { engine::Log::Debug(diagnostic); }, 2);
        finish(true);
        return true;
    } catch (const std::exception& e) {
        // Chapter -1 marks a reply without a player record. With chapter 3 and stage 12 the
        // event's argument is "value,3:12".
        const int chapter = reply->has_syncdata() && reply->syncdata().has_person()
                                ? static_cast<int>(reply->syncdata().person().stage().chapter())
                                : -1;
        NimboSdk::Instance().TrackEvent(
            "LoginResult",
            "value," + engine::StringFormat::Format("{0}:{1}", chapter, gm->GetRunningData()->mAchieveStage_));
        // Goes back to the device's own identity with sync version 0. The callback still hears
        // true below; only the return value tells the window that the choice failed.
        if (gm->mUuidData_) gm->mUuidData_->SetSyncVersion(0);
        SetUUID(GameManager::DeviceID());
        Debugger::LogWithTypePrefix(Debugger::Level::Warning, Debugger::Type::eNet,
                                    std::string("the login reply could not be applied: ") + e.what());
        finish(true);
        // The device's progress goes on; the choice itself did not apply.
        return false;
    }
}

}  // namespace game
