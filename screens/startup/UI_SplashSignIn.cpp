// The other edition's sign-in on the splash (GameManager::GAME_CN 1): the terms, the age notice, the device's
// account sign-in and the start button that runs the preload only for a signed-in player. The default edition
// never comes here.
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/DailyResets.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/links/IUI_SwitchLogin_Notice.h"
#include "screens/startup/UI_SLTS_12Plus.h"
#include "screens/startup/UI_Splash.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

namespace {

constexpr const char* kSignInFailedToast = "登录失败，请重试";
constexpr const char* kSignInSucceededToast = "登录成功";
constexpr const char* kTickTheTermsToast = "勾选下方服务协议，即可开始游戏";

// One handler for a sign-out during play, however often a splash comes up: each splash replaces it, and it
// outlives the splash, so a sign-out later in the game still returns here.
engine::Subscription& LogoutHandler() {
    static engine::Subscription handler;
    return handler;
}

// The device's signed-in account: it reports a session and its record names the platform and the account id.
bool ReadSdkAccount(std::string& platform, std::string& openId) {
    NimboSdk& sdk = NimboSdk::Instance();
    if (!sdk.IsLogin()) return false;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so reads as no account.
    const nlohmann::json me = nlohmann::json::parse(sdk.Me(), nullptr, false);
    if (!me.is_object()) return false;
    const auto p = me.find("platform");
    const auto id = me.find("openid");
    if (p == me.end() || !p->is_string() || id == me.end() || !id->is_string() || id->get<std::string>().empty())
        return false;
    // The outputs are written after all the checks have passed, so the caller's strings keep their
    // contents when this returns false.
    platform = p->get<std::string>();
    openId = id->get<std::string>();
    return true;
}

// Replaces a button's click listeners instead of adding one more. LoadLoginInfo runs again on a
// retry, and without the removal two rounds would leave two listeners, so one tap would run the
// start action twice. A missing button is skipped.
template <class C, class F>
void Rewire(const engine::Ref<C>& button, F action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace

void UI_Splash::Internal_Reset() {
    LogoutHandler().Reset();
}

ENGINE_RESET_HOOK(&UI_Splash::Internal_Reset)

void UI_Splash::OnEnable() {
    UI_Splash_Generated::OnEnable();
    if (GameManager::GAME_CN != 1) return;
    const engine::Ref<UI_Splash> self(this);
    // Cleared first, so enabling the splash again does not leave two handlers on one event, which
    // would count one refused sign-in as two failures.
    sdkEvents_.clear();
    sdkEvents_.push_back(NimboSdkListener::OnSNSEvent.Subscribe([self](NimboSdk::SnsEventType type, int id) {
        if (self) self->LoginCallback(type, id);
    }));
    sdkEvents_.push_back(NimboSdkListener::OnPrivacyAcceptEvent.Subscribe([self](bool accepted) {
        if (self) self->OnPrivacyAccept(accepted);
    }));
    sdkEvents_.push_back(NimboSdkListener::OnReceiveIdCardVerifiedResultEvent.Subscribe([self](int age) {
        if (self) self->ReceiveIdCardVerifiedResultCallBack(age);
    }));
    LogoutHandler() = NimboSdkListener::OnLogoutInGame.Subscribe([] { StartGoSplash(); });
}

void UI_Splash::OnDisable() {
    sdkEvents_.clear();
    UI_Splash_Generated::OnDisable();
}

void UI_Splash::StartSignInPath() {
    // Nothing starts before the player has signed in: the start button comes with the sign-in screen.
    UI_WindowBase::SetShown(Btn_Start, false);
    UI_WindowBase::SetShown(Btn_Login, false);
    UI_WindowBase::SetShown(Btn_Login_Normal, false);
    UI_WindowBase::SetShown(PB_Preload, false);
    for (const auto* terms : {&Btn_User, &Btn_Policy, &Btn_12Plus}) UI_WindowBase::SetShown(*terms, true);
    UI_WindowBase::SetShown(Btn_Terms, true);
    UI_WindowBase::SetShown(Text_Terms, true);
    StartCoroutine(DOFirstWaitPreloadLogic());
}

engine::Routine UI_Splash::DOFirstWaitPreloadLogic() {
    // The device shows its terms and answers their acceptance; nothing else on this path puts them up.
    if (!mGoLogin_) NimboSdk::Instance().ShowGameProtocolDialog();
    // Polls the flag that OnPrivacyAccept sets. A refusal leaves it false, so the routine stays
    // here until an acceptance arrives.
    engine::WaitUntil accepted([this] { return mGoLogin_; });
    co_await accepted;
    UI_Manager* ui = UI_Manager::GetInstance();
    const engine::Ref<UI_SLTS_12Plus> notice(
        ui ? ui->CreateAndAddWindowByName<UI_SLTS_12Plus>(WindowNames::kUI_SLTS_12Plus, WidgetSupport::kPopUp,
                                                          UI_Manager::UIAddType::eSuperposition)
           : nullptr);
    if (!notice) engine::Log::Warning("UI_Splash: the age notice did not open; going on to the sign-in");
    // The Ref turns false when the window is destroyed, which is how its closing is noticed. A
    // notice that did not open is false from the start, so the wait has nothing to hold it.
    engine::WaitUntil closed([notice] { return !notice; });
    co_await closed;
    LoadLoginInfo();
}

// Reads the device's session afresh into mIsLogin_, asks for a sign-in if there is none, then sets
// the controls to match. It is reached from the first wait, from the start and switch buttons and
// from the retries in SignInFailed, so it must stay repeatable.
void UI_Splash::LoadLoginInfo() {
    UI_WindowBase::SetShown(Panel_CN, false);
    UI_WindowBase::SetShown(Btn_Start, false);
    UI_WindowBase::SetShown(PB_Preload, false);
    std::string platform, openId;
    mIsLogin_ = ReadSdkAccount(platform, openId);
    if (!mIsLogin_) {
        // The identity file remembers the platform; whether the player is signed in is the device's to say, never
        // the file's (two of its fields would otherwise skip the sign-in).
        if (mGm_ && mGm_->mUuidData_ && !mGm_->mUuidData_->_Platform_CN.empty())
            GameManager::SetPlatform(mGm_->mUuidData_->_Platform_CN);
        // The wait is armed before the request, so an answer that arrives inside the Login call
        // can still clear it. Armed afterwards, it would run to the 10 s limit and add a false
        // failure.
        waitingForSignIn_ = true;
        signInWaited_ = 0;
        if (GameManager::IsShowAnonymousLogin())
            NimboSdk::Instance().Login();
        else
            NimboSdk::Instance().LoginNoAnonymous();
    }
    UI_WindowBase::SetShown(Panel_CN, mIsLogin_);
    UI_WindowBase::SetShown(Btn_Start, true);
    UI_WindowBase::SetShown(Btn_Login_Switch, mGm_ && mGm_->ShowLoginSwitch());
    Rewire(Btn_Start, [this] { OnSignInStartClick(); });
    Rewire(Btn_Login_Switch, [this] { OnSwitchClick(); });
    Rewire(Btn_User, [] { NimboSdk::Instance().ShowUserAgreementDialog(); });
    Rewire(Btn_Policy, [] { NimboSdk::Instance().ShowPrivacyDialog(); });
    Rewire(Btn_12Plus, [] {
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->CreateAndAddWindowByName<UI_SLTS_12Plus>(WindowNames::kUI_SLTS_12Plus, WidgetSupport::kPopUp,
                                                         UI_Manager::UIAddType::eSuperposition);
    });
}

// A tap passes two gates in order: the terms must be ticked, then the player must be signed in. A
// tap without a session starts a sign-in and does not go on to the preload, so another tap is
// needed once it has succeeded.
void UI_Splash::OnSignInStartClick() {
    if (!Btn_Terms || !Btn_Terms->isOn()) {
        if (mGm_ && mGm_->GetRunningData()) mGm_->GetRunningData()->ShowTips(kTickTheTermsToast, true);
        return;
    }
    if (!mIsLogin_) {
        // The player's own try: a new round of attempts.
        signInFailures_ = 0;
        LoadLoginInfo();
        return;
    }
    Btn_Terms->SetInteractable(false);
    StartPreload();
    UI_WindowBase::SetShown(Btn_Login_Switch, false);
    engine::PlayerPrefs::SetString("terms_checked", "true");
    engine::PlayerPrefs::Save();
}

void UI_Splash::OnSwitchClick() {
    // A session known to either the splash or the device leads to the confirmation first. With
    // neither there is no account to leave, so the sign-in starts directly.
    if (!mIsLogin_ && !NimboSdk::Instance().IsLogin()) {
        LoadLoginInfo();
        return;
    }
    IUI_SwitchLogin_Notice* notice = OpenSwitchNotice();
    if (!notice) return;
    const engine::Ref<UI_Splash> self(this);
    notice->SetConfirmCallBack(true, [self] {
        if (self) self->SwitchAccount();
    });
}

// The order matters: LoadLoginInfo reads both the stored platform and the device's session, so the
// record is cleared and the session ended before it runs. Otherwise it could find the old account
// still signed in.
void UI_Splash::SwitchAccount() {
    if (mGm_ && mGm_->mUuidData_) {
        mGm_->mUuidData_->_Platform_CN.clear();
        mGm_->mUuidData_->_IsHadOpenID_CN.clear();
        mGm_->mUuidData_->Save();
    }
    if (NimboSdk::Instance().IsLogin()) NimboSdk::Instance().Logout();
    signInFailures_ = 0;
    LoadLoginInfo();
}

void UI_Splash::LoginCallback(NimboSdk::SnsEventType type, int) {
    // Clearing the wait first keeps WaitForSignInAnswer from counting this attempt a second time
    // as unanswered.
    waitingForSignIn_ = false;
    std::string platform, openId;
    if (type != NimboSdk::SnsEventType::LoginSuccess) {
        SignInFailed("refused");
        return;
    }
    if (!ReadSdkAccount(platform, openId)) {
        // A success whose account the device does not name signs nobody in.
        engine::Log::Debug("UI_Splash: the sign-in answer names no account");
        SignInFailed("an answer without an account");
        return;
    }
    NimboSdk::Instance().Toast(kSignInSucceededToast);
    if (mGm_ && mGm_->mUuidData_) {
        mGm_->BindSocialAccount(openId, platform);
        mGm_->mUuidData_->Save();
    }
    mIsLogin_ = true;
    signInFailures_ = 0;
    // The panel is shown a frame later, when the splash may already be gone, hence the check of
    // the Ref.
    const engine::Ref<UI_Splash> self(this);
    if (mGm_)
        mGm_->PushActionNextFrame([self] {
            if (self) UI_WindowBase::SetShown(self->Panel_CN, true);
        });
}

// Counts a failed attempt and picks one of three outcomes. With "not_force_login" set, the panel
// appears and nothing retries. Otherwise failures 1 and 2 queue LoadLoginInfo again, and the third
// ends the automatic attempts. The start button, an account switch or a successful sign-in puts
// the count back to 0.
void UI_Splash::SignInFailed(const char* why) {
    NimboSdk::Instance().Toast(kSignInFailedToast);
    ++signInFailures_;
    const engine::Ref<UI_Splash> self(this);
    if (NimboSdk::Instance().GetRemoteConfigBoolean("not_force_login")) {
        if (mGm_)
            mGm_->PushActionNextFrame([self] {
                if (self) UI_WindowBase::SetShown(self->Panel_CN, true);
            });
        return;
    }
    if (signInFailures_ >= kSignInTries) {
        engine::Log::Warning("UI_Splash: sign-in failed " + std::to_string(signInFailures_) + " times (last: " + why +
                             "); the start button tries again");
        return;
    }
    // Queued for the next frame, so a refusal delivered inside the Login call does not nest
    // LoadLoginInfo within itself.
    if (mGm_)
        mGm_->PushActionNextFrame([self] {
            if (self) self->LoadLoginInfo();
        });
}

// Once the summed frame time reaches 10 s the attempt counts as failed. The flag is dropped before
// SignInFailed, so the next frame does not report the same silence again.
void UI_Splash::WaitForSignInAnswer(float deltaSeconds) {
    if (!waitingForSignIn_) return;
    signInWaited_ += deltaSeconds;
    if (signInWaited_ < kSignInAnswerSeconds) return;
    waitingForSignIn_ = false;
    SignInFailed("no answer");
}

void UI_Splash::OnPrivacyAccept(bool accepted) {
    mGoLogin_ = accepted;
    if (!accepted) return;
    engine::PlayerPrefs::SetInt("GameProtocolDialog", 1);
    engine::PlayerPrefs::Save();
}

// An age below 1 counts as not verified: 0 is stored and the device is asked again. The early
// return also keeps negative numbers away from the unsigned cast below, where -1 would become
// 4294967295.
void UI_Splash::ReceiveIdCardVerifiedResultCallBack(int age) {
    if (age < 1) {
        mIsIdCardVerifiedSuccess_ = false;
        if (mGm_ && mGm_->GetRunningData()) mGm_->GetRunningData()->mAge_ = 0;
        NimboSdk::Instance().VerifyIdCard();
        return;
    }
    mIsIdCardVerifiedSuccess_ = true;
    DailyResets::CheckAge(static_cast<std::uint32_t>(age));
    if (mGm_) mGm_->SaveOtherInfo(mGm_->mArchiveData_.get(), true, false);
}

void UI_Splash::StartGoSplash() {
    BackEnd::GoSplash();
}

}  // namespace game
