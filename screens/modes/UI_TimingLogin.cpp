/*
 * Shows two timed login gifts as two rows, the second cloned from the first when it is first
 * needed. Init wires the buttons, fills the rows through RefreshUIStatus and registers that method
 * for the timed login refresh group, so a later event fills the same rows again. The row pointers
 * are kept once found, which stops a refresh from making another copy. Every way out goes through
 * Leave, and OnDestroy drops the refresh callback.
 */
#include "screens/modes/UI_TimingLogin.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "screens/offers/TimingLogin_SupplySAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

TimingLogin_SupplySAComponent* UI_TimingLogin::NoonSupply() {
    if (!mNoonRewardSupply && TimingLogin_Supply) mNoonRewardSupply = TimingLogin_Supply.get();
    return mNoonRewardSupply;
}

// The copy goes under the noon row's parent, directly after it: with noon at sibling index 2,
// night lands at 3. It starts with whatever the noon row shows at that moment, so the caller has
// to run Init on it with the night gift.
TimingLogin_SupplySAComponent* UI_TimingLogin::NightSupply() {
    if (mNightRewardSupply) return mNightRewardSupply;
    TimingLogin_SupplySAComponent* noon = NoonSupply();
    if (!noon) return nullptr;
    engine::Transform* parent = noon->transform()->parent();
    engine::GameObject* copy = engine::Object::Instantiate(noon->gameObject(), parent);
    if (!copy) return nullptr;
    copy->transform()->SetSiblingIndex(noon->transform()->GetSiblingIndex() + 1);
    mNightRewardSupply = copy->GetComponent<TimingLogin_SupplySAComponent>();
    return mNightRewardSupply;
}

void UI_TimingLogin::RefreshUIStatus() {
    if (!mGm) return;
    const KAC* noon = mGm->NoonTimingLoginKAC();
    const KAC* night = mGm->NightTimingLoginKAC();
    // The events hub opens the window only with both gifts configured.
    if (!noon || !night) {
        // With either gift missing neither row is touched, so both keep what they showed before.
        ShowLog("a timed login gift is not configured");
        return;
    }
    if (auto* row = NoonSupply()) row->Init(*noon, static_cast<int>(GameManager::TimingloginType::eNoon));
    if (auto* row = NightSupply()) row->Init(*night, static_cast<int>(GameManager::TimingloginType::eNight));
}

void UI_TimingLogin::Init() {
    mGm = LiveGameManager();
    RegisterBackKey([this] { Leave(); });
    if (Panel_TimingLogin_Main)
        Panel_TimingLogin_Main->OnClick = [this](engine::PointerEventData&) {
            if (mGm) RefuseClicksUntilDestroyed();
            Leave();
        };
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Btn_Info)
        Btn_Info->onClick().AddListener([this] {
            if (!Panel_TimingLogin_Rule) return;
            UI_WindowBase::SetShown(Panel_TimingLogin_Rule.get(), true);
            auto* rule = Panel_TimingLogin_Rule->gameObject()->GetComponent<engine::Canvas>();
            auto* own = GetComponent<engine::Canvas>();
            // The rule panel has its own canvas and is raised one above the window's current
            // order, worked out at each click: a window at 20 puts the rules at 21.
            if (rule && own) rule->SetSortingOrder(own->sortingOrder() + 1);
        });
    if (Btn_Close_Rule)
        Btn_Close_Rule->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_TimingLogin_Rule.get(), false); });
    RefreshUIStatus();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUIStatus(); }, RefreshGroups::kRefreshTimingLogin);
    NimboSdk::Instance().TrackEvent("TimeLogin_show", "");
}

void UI_TimingLogin::Leave() {
    // The back key, the panel and the close button can all arrive here, and only the first closes
    // the window.
    if (closed_) return;
    closed_ = true;
    Close(true);
}

void UI_TimingLogin::OnDestroy() {
    closed_ = true;
    // The registered callback captures this window, so it must be gone before the window is.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_TimingLogin_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_TimingLogin);

}  // namespace game
