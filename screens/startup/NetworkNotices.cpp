/*
 * Holds the behaviour of the network, account and version notices. Init wires the buttons, and a
 * caller may then replace the text or address. The account notice also changes the global time
 * scale, which has to be given back however the window goes.
 */
#include "screens/startup/NetworkNotices.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// An empty message leaves the text already in the window.
void SetIfGiven(engine::Text* text, const std::string& msg) {
    if (text && !msg.empty()) text->SetText(msg);
}

}  // namespace

// ---- connecting ----

void UI_Tips_Network_Connect::Init() {
    RegisterBackKey([] {});
}

void UI_Tips_Network_Connect::InitText(const std::string& msg) {
    SetIfGiven(Text_TMP.get(), msg);
}

void UI_Tips_Network_Connect::Reflect(engine::TypeBuilder<UI_Tips_Network_Connect>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Network_Connect);

// ---- network error ----

void UI_Tips_Network_Error::Init() {
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { CloseNotice(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseNotice(); });
    RegisterBackKey([this] { CloseNotice(); });
}

void UI_Tips_Network_Error::SetErrorMsg(const std::string& msg) {
    SetIfGiven(Text_TMP.get(), msg);
}

void UI_Tips_Network_Error::CloseNotice() {
    // Clicks are refused first, so a second tap cannot ask for the removal again while the window
    // is still going.
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("TopMost", "UI_Tips_Network_Error", true);
}

void UI_Tips_Network_Error::Reflect(engine::TypeBuilder<UI_Tips_Network_Error>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Network_Error);

// ---- account switch ----

void UI_Tips_Switch_Account::Init() {
    // The scale it found comes back, so a paused game is not set running by the notice.
    foundTimeScale_ = engine::Time::timeScale();
    // Set only after the found scale is stored, so RestoreTime never writes back a scale that was
    // not read here.
    stopped_ = true;
    engine::Time::SetTimeScale(0);
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([this] {
            RestoreTime();
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_Tips_Switch_Account", true, 0);
        });
    }
}

void UI_Tips_Switch_Account::RestoreTime() {
    // Confirming restores the time and the destruction that follows calls this again; the flag
    // makes that second call do nothing, so a scale set by other code in between is kept.
    if (!stopped_) return;
    stopped_ = false;
    engine::Time::SetTimeScale(foundTimeScale_);
}

void UI_Tips_Switch_Account::OnDestroy() {
    // Covers a window removed without confirming, which would otherwise leave the game at scale 0.
    RestoreTime();
    UI_Tips_Switch_Account_Generated::OnDestroy();
}

void UI_Tips_Switch_Account::Reflect(engine::TypeBuilder<UI_Tips_Switch_Account>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Switch_Account);

// ---- sync question ----

void UI_Tips_SyncData::Reflect(engine::TypeBuilder<UI_Tips_SyncData>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_SyncData);

// ---- version prompt ----

bool UI_VersionPrompt::IsOpenableUrl(const std::string& url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"https://", "market://", "itms-apps://"};
    for (std::string_view scheme : kSchemes) {
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) return true;
    }
    return false;
}

void UI_VersionPrompt::Init() {
    // Without a configured address this is empty, and ShowUpdate then hides the update button.
    mUpdateUrl = GameManager::UpdateAppUrl.value_or("");
    if (Btn_Close) {
        Btn_Close->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_VersionPrompt", true, 0);
        });
    }
    if (Btn_Update) {
        Btn_Update->onClick().AddListener([this] {
            // Reads the address at the click, so one given later by InitWithUrl needs no new
            // listener; it is checked again because the field is public and may have changed since
            // the button was shown.
            if (IsOpenableUrl(mUpdateUrl)) engine::Application::OpenURL(mUpdateUrl);
        });
    }
    ShowUpdate();
}

// Replaces the address Init took, so it belongs after Init; the button's visibility is then worked
// out again.
void UI_VersionPrompt::InitWithUrl(const std::string& url, bool isForceUpdate) {
    mUpdateUrl = url;
    ScreenControls::SetShown(Btn_Close, !isForceUpdate);
    ShowUpdate();
}

void UI_VersionPrompt::ShowUpdate() {
    const bool openable = IsOpenableUrl(mUpdateUrl);
    // An empty address is an ordinary case and hides the button without a warning.
    if (!openable && !mUpdateUrl.empty())
        engine::Log::Warning("UI_VersionPrompt: the update address is neither https nor a store page; not offered");
    ScreenControls::SetShown(Btn_Update, openable);
}

void UI_VersionPrompt::Reflect(engine::TypeBuilder<UI_VersionPrompt>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_VersionPrompt);

}  // namespace game
