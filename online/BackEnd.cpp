// The identity side of the backend facade: the login uuid, the identity codes, the ban and rate-limit state and
// the actions delayed on its scene object.
#include "online/BackEnd.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Debugger.h"
#include "framework/sdk/NimboSdk.h"
#include "online/OnlineSettings.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <random>

namespace game {
namespace {

struct State {
    std::string uuid;
    std::string deviceModel;
    std::string keyHash;
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kRegistered = (engine::Runtime::AddResetHook(&BackEnd::Internal_Reset), true);

}  // namespace

const std::string& BackEnd::UUID() {
    return S().uuid;
}

void BackEnd::SetUUID(const std::string& value) {
    State& s = S();
    GameManager* gm = LiveGameManager();
    if (s.uuid != value) {
        s.uuid = value;
        if (gm) gm->LoadOrCreateArchieve(value);
        GameManager::SetLoginUuid(value);
        s.keyHash.clear();
    } else if (gm && !gm->ArchiveIsLoad()) {
        gm->LoadOrCreateArchieve(value);
    }
}

std::string BackEnd::mLoginUuid() {
    return GameManager::LoginUuid();
}

void BackEnd::SetmLoginUuid(const std::string& uuid) {
    GameManager::SetLoginUuid(uuid);
}

int BackEnd::SyncingStatus() {
    const GameManager* gm = LiveGameManager();
    return gm && gm->mUuidData_ ? gm->mUuidData_->SyncStatus : 0;
}

std::string BackEnd::LanguageCode() {
    const GameManager* gm = LiveGameManager();
    using L = GameManager::Language;
    switch (static_cast<L>(gm ? gm->mLocalLanguage_() : 0)) {
        case L::English:
            return "en";
        case L::Chinese:
            return "zh-cn";
        case L::TW:
            return "zh-tw";
        case L::JA:
            return "ja";
        case L::KO:
            return "kr";
        case L::PT:
            return "pt-br";
        case L::FR:
            return "fr";
        case L::DE:
            return "de";
        case L::RU:
            return "ru";
        case L::ES:
            return "es";
        case L::ID:
            return "id";
        case L::IT:
            return "it";
        case L::AR:
            return "ar";
        default:
            return "en";
    }
}

std::uint32_t BackEnd::OS() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return 0;
        case engine::RuntimePlatform::IPhonePlayer:
            return 1;
        case engine::RuntimePlatform::WindowsPlayer:
            return 2;
        case engine::RuntimePlatform::OSXPlayer:
            return 3;
        case engine::RuntimePlatform::LinuxPlayer:
            return 4;
    }
    return 0;
}

std::string BackEnd::OSString() {
    switch (OS()) {
        case 1:
            return "ios";
        case 2:
            return "windows";
        case 3:
            return "mac";
        case 4:
            return "linux";
        default:
            return "android";
    }
}

std::string BackEnd::DeviceModel() {
    State& s = S();
    if (s.deviceModel.empty()) s.deviceModel = engine::Application::deviceModel();
    return s.deviceModel;
}

int BackEnd::ChannelInt() {
    std::string channel = GameManager::CHANNEL;
    std::transform(channel.begin(), channel.end(), channel.begin(), [](unsigned char c) { return std::tolower(c); });
    if (channel == "appstore") return 1;
    if (channel == "china") return 2;
    return 0;
}

std::uint64_t BackEnd::timestamp() {
    return static_cast<std::uint64_t>(engine::Clock::UtcNowMs() / 1000);
}

std::string BackEnd::token() {
    // Not the engine's random stream: a request must not move a seeded run.
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::int64_t> draw(100000, 2147483646);
    return Md5Encrypt(UUID() + std::to_string(timestamp()) + std::to_string(draw(generator)), true);
}

const std::string& BackEnd::KeyHash() {
    State& s = S();
    if (s.keyHash.empty()) s.keyHash = Md5Encrypt(OnlineSettings::Get().keyHashSalt + UUID(), false);
    return s.keyHash;
}

std::string BackEnd::Md5Encrypt(const std::string& origin, bool shortLen) {
    const std::string full = NimboSdk::CalculateMD5Hash(origin);
    return shortLen && full.size() == 32 ? full.substr(8) : full;
}

void BackEnd::GetSelfRankInfo(int rankType,
                              const std::function<void(bool, const GameRunningData::ExRankData&)>& callback) {
    (void)rankType;
    if (callback) callback(false, GameRunningData::ExRankData(0, 0, 0));
}

bool BackEnd::IsInBlackList() {
    const std::uint64_t expiry = GameManager::BlackExpiredTime;
    const GameManager* gm = LiveGameManager();
    const std::uint64_t now = gm ? gm->mSyncTime_ : 0;
    if (expiry != 0 && now < expiry) {
        engine::Log::Info("BackEnd: the account is banned for " + std::to_string((expiry - now) / 1000) + " s more");
        return true;
    }
    return false;
}

bool BackEnd::CheckBlackExpired() {
    if (!IsInBlackList()) return true;
    if (GameManager* gm = LiveGameManager()) gm->GetRunningData()->ShowTips(39, false, "");
    return false;
}

std::string BackEnd::GetIP() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    std::string last;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) last = text;
    }
    ::freeifaddrs(list);
    return last;
}

void BackEnd::PushActionDelay(std::function<void()> action, float seconds) {
    if (BackEnd* host = GetInstance()) host->StartCoroutine(host->DelaySeconds(std::move(action), seconds));
}

void BackEnd::PushActionDelayFrame(std::function<void()> action, int frames) {
    if (frames <= 0) {
        if (action) action();
        return;
    }
    if (BackEnd* host = GetInstance()) host->StartCoroutine(host->DelayFrames(std::move(action), frames));
}

engine::Routine BackEnd::DelaySeconds(std::function<void()> action, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (action) action();
}

engine::Routine BackEnd::DelayFrames(std::function<void()> action, int frames) {
    while (frames > 0) {
        --frames;
        co_await engine::NextFrame();
    }
    if (action) action();
}

engine::Routine BackEnd::CheckSyncAbleAndWait() {
    while (IsRequesting) co_await engine::NextFrame();
}

void BackEnd::GoSplash() {
    if (BackEnd* host = GetInstance()) host->StartCoroutine(host->GoSplashRoutine());
}

engine::Routine BackEnd::GoSplashRoutine() {
    co_await engine::WaitForSeconds(0.5);
    engine::Ref<GameManager> old = LiveGameManager();
    if (old) {
        old->ResetAssetBundle();
        old->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(0.5);
    const auto load = engine::SceneManager::LoadSceneAsync("Scene_Splash");
    load->OnCompleted([old](engine::AsyncOperation*) {
        // The splash makes a new controller for the new identity.
        if (old) engine::Object::DestroyImmediate(old->gameObject());
    });
    co_await load;
}

void BackEnd::RefreshBlackTip() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!IsInBlackList() || !ui || !ui->IsWindowExist(WindowNames::kUI_MainMenu)) return;
    GameManager* gm = LiveGameManager();
    if (gm) {
        gm->Logout();
        gm->SaveArchiveData(false);
    }
    GameManager::IsCanPlay = false;
    const std::string text =
        "Thanks for playing our game. Right now, your account has been disabled as a security precaution. If you "
        "wish to appeal this decision, please take a screenshot of this error message and contact us at " +
        OnlineSettings::Get().supportEmail + ".";
    engine::SceneManager::LoadSceneAsync("Scene_Splash")->OnCompleted([text](engine::AsyncOperation*) {
        SaveNeighbours::Get().ShowNoticePopup(text, false, GameManager::BlackShowUid);
    });
}

void BackEnd::RefreshCurrentLimited() {
    if (!IsCurrentLimited) return;
    AbortRequestLogin();
    GameManager::IsCanPlay = false;
    engine::SceneManager::LoadSceneAsync("Scene_Splash")->OnCompleted([](engine::AsyncOperation*) {
        SaveNeighbours::Get().ShowNoticePopup(CurrentLimitedDesc, false, "");
    });
}

void BackEnd::AbortRequestLogin() {
    engine::Routines::Stop(RequestLoginRoutine);
    RequestLoginRoutine = {};
    if (HTTPSendClient* node = RequestLoginClient.get()) node->AbortAndDestroy();
    RequestLoginClient = nullptr;
    IsLoginRequesting = false;
}

void BackEnd::Internal_Reset() {
    S() = State{};
    IsLogin = false;
    CurLoginOpenId.clear();
    IsCurrentLimited = false;
    CurrentLimitedDesc.clear();
    IsRequesting = false;
    IsLockSync = false;
    IsLoginRequesting = false;
    RequestLoginClient = nullptr;
    RequestLoginRoutine = {};
    mCurWaitLoginData.reset();
}

void BackEnd::Reflect(engine::TypeBuilder<BackEnd>& t) {
    (void)t;
}

ENGINE_REGISTER_TYPE(BackEnd)

}  // namespace game
