/*
 * Offers an update through a button that opens mUpdateUrl. The address comes from the controller's
 * static in Init or from the caller in InitWithUrl, and both end in ShowUpdate, which hides the
 * button for an address that may not be opened.
 */
#include "screens/startup/UI_VersionPrompt.h"

#include "controller/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <array>
#include <string_view>

namespace game {

bool UI_VersionPrompt::IsOpenableUrl(const std::string& url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"https://", "market://", "itms-apps://"};
    for (std::string_view scheme : kSchemes) {
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) return true;
    }
    return false;
}

void UI_VersionPrompt::Init() {
    mUpdateUrl = GameManager::UpdateAppUrl.value_or("");
    if (Btn_Close) {
        Btn_Close->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->RemoveWindowByName(WindowNames::kUI_VersionPrompt, true, 0);
        });
    }
    if (Btn_Update) {
        Btn_Update->onClick().AddListener([this] {
            // The address is read and checked at the click, so one set later by InitWithUrl needs
            // no new listener.
            if (IsOpenableUrl(mUpdateUrl)) engine::Application::OpenURL(mUpdateUrl);
        });
    }
    ShowUpdate();
}

void UI_VersionPrompt::InitWithUrl(const std::string& url, bool isForceUpdate) {
    mUpdateUrl = url;
    UI_WindowBase::SetShown(Btn_Close, !isForceUpdate);
    ShowUpdate();
}

void UI_VersionPrompt::ShowUpdate() {
    const bool openable = IsOpenableUrl(mUpdateUrl);
    // An empty address hides the button without a warning; the line is for an address that was
    // given but refused.
    if (!openable && !mUpdateUrl.empty())
        engine::Log::Warning("UI_VersionPrompt: the update address is neither https nor a store page; not offered");
    UI_WindowBase::SetShown(Btn_Update, openable);
}

void UI_VersionPrompt::Reflect(engine::TypeBuilder<UI_VersionPrompt>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_VersionPrompt);

}  // namespace game
