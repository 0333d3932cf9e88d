/*
 * Binds the settings panel's controls to the state behind them. Start first copies the current
 * state into each toggle without raising its event, then adds the listeners that write changes
 * back to the model, the sound settings or the controller. Social login runs apart from that: the
 * buttons call the SDK, and the login result comes back through a subscription held only while the
 * panel is enabled. Login and logout both save, sync and then tell other screens through a refresh
 * group. GoSplash is a separate path that reloads the splash scene and removes the old controller.
 */
#include "screens/menu/Page_SettingSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationHelper.h"
#include "model/GameRunningData.h"
#include "model/links/IPlayer.h"
#include "online/net/NetConfig.h"
#include "persistence/sections/SettingsSection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/menu/SocialProfile.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <memory>
#include <string>

namespace game {

namespace {

constexpr int kCopiedTip = 44;
constexpr float kSplashStepSeconds = 0.5f;

// Takes the group first, while InvokeRefreshEvent takes the argument first; both are strings, so
// the compiler would not catch a swap.
void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

void FireSignInWithApple(bool show) {
    Fire(RefreshGroups::kHideShowSignInWithApple, show ? "Show" : "Hide");
}

// Returns null when there is no UI_Manager, so a caller that uses the window must check it.
UI_WindowBase* OpenPopUp(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_WindowBase>(name, WidgetSupport::kPopUp,
                                                            UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Skips a control the layout does not have. Listeners add up, so binding the same control twice
// would run its handler twice; that is why binding is done from Start only.
void Listen(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (button) button->onClick().AddListener(std::move(fn));
}

void Listen(const engine::Ref<engine::Toggle>& toggle, std::function<void(bool)> fn) {
    if (toggle) toggle->onValueChanged().AddListener(std::move(fn));
}

// Sets the toggle without raising its event. RefreshQualityControls is itself called from toggle
// handlers, and a raised event would call it again from within.
void SetOn(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void Page_SettingSAComponent::Start() {
    Page_SettingSAComponent_Generated::Start();
    Listen(Btn_Close, [this] { Close(); });
    if (auto* tap = gameObject()->GetComponent<UI_EventExtend>())
        tap->OnClick = [this](engine::PointerEventData&) { Close(); };
    BindQuality();
    BindSwitches();
    BindControls();
    BindButtons();
    RefreshIdTexts();
    // Registered after the first RefreshIdTexts, which fills the texts without waiting for the
    // event.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshIdTexts(); }, RefreshGroups::kCheckOpen);
}

void Page_SettingSAComponent::Close() {
    ClickRefusal::Refuse();
    if (auto* base = gameObject()->GetComponent<UI_Base>()) base->RunOutAction(true);
    FireSignInWithApple(false);
}

// Besides redrawing, this applies the quality through the controller, so building the panel
// applies the stored choice too. Without any model it leaves the controls as they are.
void Page_SettingSAComponent::RefreshQualityControls(GameRunningData* gameRD) {
    if (!gameRD) gameRD = LiveRunningData();
    if (!gameRD) return;
    const bool high = gameRD->mUseHighQuality_;
    SetOn(Btn_Quality_Normal, !high);
    SetOn(Btn_Quality_High, high);
    UI_WindowBase::SetShown(Checkmark_Normal, !high);
    UI_WindowBase::SetShown(Checkmark_High, high);
    if (GameManager* gm = LiveGameManager()) gm->ChangeQuality(high, false, false);
}

void Page_SettingSAComponent::BindQuality() {
    RefreshQualityControls(nullptr);
    // Both toggles write one flag, the normal one inverted, so the two events of a single switch
    // agree: high turning on writes true, and normal turning off writes !false, also true. Turning
    // the selected one off selects the other.
    Listen(Btn_Quality_High, [this](bool on) {
        if (GameRunningData* m = LiveRunningData()) m->mUseHighQuality_ = on;
        RefreshQualityControls(nullptr);
    });
    Listen(Btn_Quality_Normal, [this](bool on) {
        if (GameRunningData* m = LiveRunningData()) m->mUseHighQuality_ = !on;
        RefreshQualityControls(nullptr);
    });
}

void Page_SettingSAComponent::BindSwitches() {
    if (GameRunningData* m = LiveRunningData()) {
        SetOn(Btn_Shake, m->mVibrateTag_);
        UI_WindowBase::SetShown(Checkmark_Shake, m->mVibrateTag_);
    }
    Listen(Btn_Shake, [this](bool on) {
        if (GameRunningData* m = LiveRunningData()) m->mVibrateTag_ = on;
        // The model keeps the choice and this static flag is set along with it; changing one alone
        // would let them disagree.
        VibrationHelper::sVibrationEnable_ = on;
        UI_WindowBase::SetShown(Checkmark_Shake, on);
    });

    const SoundManager* sound = SoundManager::GetInstance();
    // The toggles mean "audible" while the settings store "mute", hence the negation here and in
    // the handlers. Without a sound manager both show as on.
    const bool music = !(sound && sound->IsMusicMute());
    const bool effects = !(sound && sound->IsSoundMute());
    SetOn(Btn_Music, music);
    UI_WindowBase::SetShown(Checkmark_Music, music);
    SetOn(Btn_Sound, effects);
    UI_WindowBase::SetShown(Checkmark_Sound, effects);
    Listen(Btn_Music, [this](bool on) {
        if (GameManager* gm = LiveGameManager()) SettingsSection::SetMusicMute(*gm, !on);
        UI_WindowBase::SetShown(Checkmark_Music, on);
    });
    Listen(Btn_Sound, [this](bool on) {
        if (GameManager* gm = LiveGameManager()) SettingsSection::SetSoundMute(*gm, !on);
        UI_WindowBase::SetShown(Checkmark_Sound, on);
    });
}

void Page_SettingSAComponent::BindControls() {
    using Mode = IPlayer::ControlMode;
    GameManager* gm = LiveGameManager();
    // Any mode other than follow-finger, or no controller at all, shows the first toggle as
    // selected.
    const bool follow = gm && gm->GetPlayerControlMode() == static_cast<int>(Mode::eFollowFinger);
    SetOn(Btn_Controls_1, !follow);
    SetOn(Btn_Controls_2, follow);
    // Turning a mode off is only the other one turning on.
    const auto chooser = [](Mode mode) {
        return [mode](bool on) {
            // Only the toggle that turns on writes its mode, so the order in which the two toggles
            // raise their events does not matter.
            if (GameManager* g = LiveGameManager(); on && g) g->SetPlayerControlMode(static_cast<int>(mode));
        };
    };
    Listen(Btn_Controls_1, chooser(Mode::eOffsetFinger));
    Listen(Btn_Controls_2, chooser(Mode::eFollowFinger));
}

void Page_SettingSAComponent::BindButtons() {
    UI_WindowBase::SetShown(AppleConnect_Object, false);
    UI_WindowBase::SetShown(Redeem, true);
    Listen(Btn_Redeem, [] {
        FireSignInWithApple(false);
        // The Apple sign-in control is hidden before the redeem window opens and comes back when
        // that window is destroyed, however it was closed.
        if (UI_WindowBase* redeem = OpenPopUp(WindowNames::kUI_RedeemCode_Popup))
            redeem->OnDestroyCallBack = [] { FireSignInWithApple(true); };
    });
    // The uuid is an account id, not a credential: shown and copied, never logged.
    Listen(Btn_Copy, [] {
        engine::Application::SetClipboard(GameManager::LoginUuid());
        if (GameRunningData* m = LiveRunningData()) m->ShowTips(kCopiedTip, true, "");
    });
    Listen(Btn_DeleteSave, [] { OpenPopUp(WindowNames::kUI_DeleteSave); });
    // The remote flag can only reveal the language entry; when it is false, the entry keeps the
    // state its layout gave it.
    if (NimboSdk::Instance().GetRemoteConfigBoolean("op_force_show_languagesettings"))
        UI_WindowBase::SetShown(Language, true);

    GameManager* gm = LiveGameManager();
    // No controller or no stored social record counts as logged out, so exactly one of the two
    // buttons is shown.
    const bool loggedIn = gm && gm->mFbInformation_ && gm->mFbInformation_->islogin();
    UI_WindowBase::SetShown(Btn_FbLogin, !loggedIn);
    UI_WindowBase::SetShown(Btn_FbLogout, loggedIn);
    Listen(Btn_FbLogin, [] { NimboSdk::Instance().Login(); });
    Listen(Btn_FbLogout, [this] { Logout(); });
}

void Page_SettingSAComponent::OnEnable() {
    Page_SettingSAComponent_Generated::OnEnable();
    // The handler captures the panel, so the subscription is kept in a member and dropped in
    // OnDisable; events must not reach a panel that is gone.
    snsEvents_ = NimboSdkListener::OnSNSEvent.Subscribe(
        [this](NimboSdk::SnsEventType type, int id) { LoginCallback(type, id); });
}

void Page_SettingSAComponent::OnDisable() {
    snsEvents_ = {};
    Page_SettingSAComponent_Generated::OnDisable();
}

// Event types other than failure and success are ignored; a failure is only logged and leaves the
// buttons alone.
void Page_SettingSAComponent::LoginCallback(NimboSdk::SnsEventType type, int) {
    if (type == NimboSdk::SnsEventType::LoginFailed) {
        engine::Log::Info("Page_SettingSAComponent: social login failed");
        return;
    }
    if (type != NimboSdk::SnsEventType::LoginSuccess) return;
    UI_WindowBase::SetShown(Btn_FbLogin, false);
    UI_WindowBase::SetShown(Btn_FbLogout, true);
    GameManager* gm = LiveGameManager();
    if (!gm || !NimboSdk::Instance().IsLogin()) return;
    // The record is made on the first login and reused later. It is filled and marked before the
    // save, and the refresh group fires last, so its listeners find the new profile in place.
    if (!gm->mFbInformation_) gm->mFbInformation_ = std::make_shared<::FbInformation>();
    ReadSocialProfile(*gm->mFbInformation_);
    gm->mFbInformation_->set_islogin(true);
    gm->SaveSection("SaveFbLoginData", gm->mArchiveData_.get(), true, false);
    gm->Sync();
    Fire(RefreshGroups::kRefreshFbLogin, "isFromSetting");
}

// Does not wait for an SDK event: the buttons switch at once. Only the login flag is cleared; the
// rest of the record stays. The empty argument sets this refresh apart from the one after a login.
void Page_SettingSAComponent::Logout() {
    NimboSdk::Instance().Logout();
    UI_WindowBase::SetShown(Btn_FbLogin, true);
    UI_WindowBase::SetShown(Btn_FbLogout, false);
    if (GameManager* gm = LiveGameManager()) {
        if (gm->mFbInformation_) gm->mFbInformation_->set_islogin(false);
        gm->SaveSection("SaveFbLoginData", gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    Fire(RefreshGroups::kRefreshFbLogin, "");
}

void Page_SettingSAComponent::RefreshIdTexts() {
    GameManager* gm = LiveGameManager();
    // The id comes from a static call and is shown even without a controller; the version part is
    // then empty.
    SetText(Text_UID, GameManager::LoginUuid());
    SetText(Text_Version, " " + (gm ? gm->AppVersion() : std::string()) + NetConfig::AddrPrefix() + " ");
}

void Page_SettingSAComponent::TestGoSplash() {
    StartCoroutine(GoSplash());
}

engine::Routine Page_SettingSAComponent::GoSplash() {
    // Taken before the scene load, because afterwards the live controller may already be the new
    // one. The reference is tested again after each wait, as the controller may have been
    // destroyed meanwhile.
    const engine::Ref<GameManager> old(LiveGameManager());
    co_await engine::WaitForSeconds(kSplashStepSeconds);
    if (old) old->ResetAssetBundle();
    co_await engine::WaitForSeconds(kSplashStepSeconds);
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync("Scene_Splash");
    // If the load cannot start, the old controller is left in place and the current scene goes on.
    if (!load) co_return;
    // The old run's controller goes as soon as the splash is there, so that the splash makes a new one; the
    // panel itself may be gone by then.
    load->OnCompleted([old](engine::AsyncOperation*) {
        if (!old) return;
        old->SetEnabled(true);
        engine::Object::DestroyImmediate(old->gameObject());
    });
    co_await load;
}

void Page_SettingSAComponent::Reflect(engine::TypeBuilder<Page_SettingSAComponent>&) {}

ENGINE_REGISTER_TYPE(Page_SettingSAComponent);

}  // namespace game
