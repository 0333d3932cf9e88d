/*
 * Runs the first screen, from creating the controller to handing over to its start-up chain. Init
 * builds the controller, then either starts the preload at once or takes the sign-in path, where
 * the start button leads to the same preload. A flag lets that preload start once however many
 * routes ask for it. Meanwhile Update rotates the tips, watches the sign-in answer and reports a
 * damaged save. Callbacks that may outlast the window hold a checked reference to it instead of a
 * bare pointer.
 */
#include "screens/startup/UI_Splash.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "online/bundles/VelkDownloadManager.h"
#include "online/net/NetConfig.h"
#include "persistence/config/TimedRefreshInfoManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/links/IUI_SwitchLogin_Notice.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {

void UI_Splash::Init() {
    engine::Log::Info("Screen: splash");
    // The menu's first start refreshes at once; the game makes no use of a remote configuration text.
    if (TimedRefreshInfoManager* refresh = TimedRefreshInfoManager::GetInstance()) refresh->SetIgnoreFirstExecute(true);
    TimedRefreshInfoManager::OnRemoteChanged() = [](const std::string& text) {
        if (!text.empty()) engine::Log::Debug("remote configuration received, not used");
    };
    // True from here until OnDestroy clears it.
    IsExist = true;
    engine::Input::SetMultiTouchEnabled(false);
    // The controller must be loaded before IsCanPlay is read and before any step below uses mGm_.
    mGm_ = GameManager::LoadNewInstance();
    // When play is not allowed, every way forward is hidden and Init stops: no listener is added
    // and no preload starts, so the player stays on this screen.
    if (!GameManager::IsCanPlay) {
        UI_WindowBase::SetShown(Btn_Login, false);
        UI_WindowBase::SetShown(Btn_Login_Normal, false);
        UI_WindowBase::SetShown(Btn_Start, false);
        UI_WindowBase::SetShown(PB_Preload, false);
        return;
    }
    if (PB_Preload) PB_Preload->SetValue(0);
    Localizer::AddDynamicSource("Localizations/LocalizationGameData");
    Localizer::AddDynamicSource("Localizations/DialogLocalization");
    ShowGameTips();
    CheckNotch();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // The controller is looked up when the event fires, not when it is registered, so
                // a null one is simply passed over.
                if (mGm_) mGm_->OnlineLink().DoAFDotPointLogic();
            },
            RefreshGroups::kLoginSuccess);
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { OnStartClick(); });
    // The other edition signs in and takes the terms before its start button runs the preload.
    if (GameManager::GAME_CN == 1)
        StartSignInPath();
    else
        StartPreload();
    engine::Time::SetTargetFrameRate(60);
}

// Without a sign-in on either the SDK's or this window's side, the preload starts directly. With
// one, the switch-login notice opens first and the preload waits for its confirmation; if the
// notice cannot open, the player is let through rather than stuck.
void UI_Splash::OnStartClick() {
    if (!NimboSdk::Instance().IsLogin() && !mIsLogin_) {
        StartPreload();
        return;
    }
    IUI_SwitchLogin_Notice* notice = OpenSwitchNotice();
    if (!notice) {
        engine::Log::Warning("UI_Splash: \"UI_SwitchLogin_Notice\" did not open; going on");
        StartPreload();
        return;
    }
    // The notice can outlive the splash, so its callback checks this reference before using the
    // window.
    const engine::Ref<UI_Splash> self(this);
    notice->SetConfirmCallBack(true, [self] {
        if (self) self->StartPreload();
    });
}

IUI_SwitchLogin_Notice* UI_Splash::OpenSwitchNotice() {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<IUI_SwitchLogin_Notice>(
                    WindowNames::kUI_SwitchLogin_Notice, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

void UI_Splash::StartPreload() {
    // Guards against a second preload, for example from a start click followed by a confirmation.
    if (!mHadDoPreloadLogic_) StartCoroutine(DoPreloadLogic());
}

engine::Routine UI_Splash::DoPreloadLogic() {
    // Set before the first suspension, so a StartPreload call that arrives while the chain is
    // running is refused.
    mHadDoPreloadLogic_ = true;
    if (PB_Preload) {
        UI_WindowBase::SetShown(PB_Preload, true);
        if (UI_Base* base = PB_Preload->gameObject()->GetComponent<UI_Base>()) base->RunEnterAction(false);
    }
    UI_WindowBase::SetShown(Btn_Login, false);
    UI_WindowBase::SetShown(Btn_Login_Normal, false);
    UI_WindowBase::SetShown(Btn_Start, false);
    UI_WindowBase::SetShown(Text_Downloaded, false);
    UI_WindowBase::SetShown(Text_Download, false);
    if (PoolManager* pools = PoolManager::GetInstance())
        pools->ExceptionUploadCallBack = [](const std::string& usage) { engine::Log::Error(PoolExceptionText(usage)); };
    // The content server's prefix, once: a return to the splash keeps it rather than nesting it in itself.
    if (AssetBundleManager* bundles = AssetBundleManager::GetInstance()) {
        if (bundles->UrlPrex().empty()) bundles->SetUrlPrex(NetConfig::GetAbcUrlPrefix(bundles->GetAssetVersion()));
        bundles->CurrentBundleData = bundles->bundleData;
    }
    if (!mGm_) co_return;
    // The controller's chain runs the preload in its order (data, start with the bar, prototypes, the save and
    // the server configuration, ads, the analytics flags, the full bar, the sign-in, the save-conflict dialog)
    // and leaves for the menu or the first battle.
    co_await mGm_->StartUpChain(PB_Preload);
}

// Downloads the bundles the current stage needs and suspends until they are done. It returns at
// once without a bundle manager or controller, on a 32-bit build, or when the stage lists no
// bundles.
engine::Routine UI_Splash::LoadWaveData() {
    AssetBundleManager* bundles = AssetBundleManager::GetInstance();
    if (!bundles || !mGm_ || sizeof(void*) < 8) co_return;
    // Shared, because the completion callback keeps removing names from it and may outlive this
    // routine.
    auto pending =
        std::make_shared<std::vector<std::string>>(bundles->BundleOfStage(std::to_string(mGm_->mCurrentStageIndex_)));
    if (pending->empty()) co_return;
    // Cleared before the download begins, otherwise the wait at the end could pass on an old
    // value.
    BWavedataLoaded = false;
    UI_WindowBase::SetShown(Text_Download, true);
    UI_WindowBase::SetShown(Text_Downloaded, true);
    DefaultListenerInstance::TrackEvent(5, "", "");
    engine::Ref<UI_Splash> self(this);
    // Ends the download either way. The status cache is written only on full success, and before
    // the window check, so the result is recorded even if the splash has gone.
    const auto finish = [self](bool ok) {
        if (ok)
            if (VelkDownloadManager* downloader = VelkDownloadManager::GetInstance()) downloader->WriteStatusCache();
        if (!self) return;
        UI_WindowBase::SetShown(self->Text_Download, false);
        self->BWavedataLoaded = true;
    };
    // The three actions are static and are set before DownloadBundle is called, so that no early
    // report is missed.
    DefaultListenerInstance::ProgressAction = [self](const std::string& url, float progress, std::int64_t size,
                                                     float speed) {
        if (!self) return;
        if (self->Text_Downloaded)
            self->Text_Downloaded->SetText(AssetBundleManager::BundleNameOfUrl(url) + " " +
                                           engine::StringFormat::Format("{0:#0.0}", speed) + "kb/s " +
                                           AssetBundleManager::GetSizeString(size));
        if (self->PB_Preload) self->PB_Preload->SetValue(progress);
    };
    DefaultListenerInstance::CompleteAction = [pending, finish](const std::string& url, const std::string&) {
        DefaultListenerInstance::TrackEvent(6, url, "");
        // Crosses off the finished bundle. With two pending, the first completion leaves one name
        // and nothing more happens; the second empties the list and finishes.
        std::erase(*pending, AssetBundleManager::BundleNameOfUrl(url));
        if (pending->empty()) finish(true);
    };
    // A single failure releases the wait, so start-up does not hang on a bundle that cannot be
    // fetched.
    DefaultListenerInstance::FailureAction = [finish](const std::string& url, const std::string& error) {
        DefaultListenerInstance::TrackEvent(7, url, error);
        finish(false);
    };
    bundles->DownloadBundle(*pending);
    // Also true once the window is gone, since nobody would set the flag on it then.
    engine::WaitUntil loaded([self] { return !self || self->BWavedataLoaded; });
    co_await loaded;
}

// Adds stage and wave only while a player object exists. Stage 3, wave 2 gives "PoolException:
// Stage = 3 Wave = 2" followed by the usage; otherwise the usage alone follows the prefix.
std::string UI_Splash::PoolExceptionText(const std::string& usage) {
    const GameManager* gm = LiveGameManager();
    if (gm && gm->mPlayer_)
        return engine::StringFormat::Format("PoolException: Stage = {0} Wave = {1}  {2}", gm->mCurrentStageIndex_,
                                            gm->mCurrentWave_, usage);
    return "PoolException: " + usage;
}

void UI_Splash::ShowGameTips() {
    if (!Text_TMP_Tips) return;
    UI_WindowBase::SetShown(Text_TMP_Tips, true);
    // The upper bound is exclusive, hence the + 1: the keys run from Splash_Tips_1 up to and
    // including kTipCount.
    const int n = engine::Random::Range(1, kTipCount + 1);
    Text_TMP_Tips->SetText(Localizer::Get("Splash_Tips_" + std::to_string(n)));
}

// Turns the notch height from screen pixels into this canvas's units and leaves it on the
// controller for other screens. Without a notch the stored value is not touched.
void UI_Splash::CheckNotch() {
    if (!mGm_ || !NimboSdk::Instance().HasNotch()) return;
    auto* rect = engine::RectTransform::Of(this);
    if (!rect) return;
    // At least 4% of the screen height is used: on a screen 2000 pixels high, a reported 60
    // becomes 80, while a reported 100 stays 100.
    const float h =
        std::max(engine::Screen::height() * 0.04f, static_cast<float>(NimboSdk::Instance().GetNotchHeight()));
    engine::Vector2 top, below;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 0}, nullptr, top);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, h}, nullptr, below);
    // Only the distance between the two converted points counts, so the rectangle's own origin
    // cancels out. If one unit covers two pixels, 80 pixels give 40.
    mGm_->mNotchAdaptY_ = below.y - top.y;
}

void UI_Splash::Update() {
    // Unscaled time, so the wait for an answer goes on even if the time scale is zero.
    WaitForSignInAnswer(static_cast<float>(engine::Time::unscaledDeltaTime()));
    // Runs before the tip timer, so that an error found in this frame already stops the next tip
    // from replacing it.
    ShowArchiveErrorOnce();
    mTimer_ += static_cast<float>(engine::Time::deltaTime());
    // Tips and the error share one label; once the error is shown the rotation ends for good.
    if (mTimer_ > kTipSeconds && !archiveErrorShown_) {
        mTimer_ = 0;
        ShowGameTips();
    }
}

void UI_Splash::ShowArchiveErrorOnce() {
    // Polled every frame, because the save loads after the splash has started; until it is loaded,
    // its error state is not consulted.
    if (archiveErrorShown_ || !mGm_ || !mGm_->ArchiveIsLoad() || !mGm_->ArchiveIsLoadError()) return;
    archiveErrorShown_ = true;
    // The unreadable copy was kept aside by the save files; the player goes on from what could be read.
    engine::Log::Error("UI_Splash: the save could not be read whole; going on from the backup or a fresh save");
    if (Text_TMP_Tips) {
        UI_WindowBase::SetShown(Text_TMP_Tips, true);
        Text_TMP_Tips->SetText(Localizer::Get("Splash_SaveLoadError"));
    }
}

void UI_Splash::OnDestroy() {
    IsExist = false;
    UI_Splash_Generated::OnDestroy();
}

void UI_Splash::Reflect(engine::TypeBuilder<UI_Splash>& t) {
    // Names UI_WindowBase as the reflected base, not the generated holder this class derives from.
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Splash);

}  // namespace game
