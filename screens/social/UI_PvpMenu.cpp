/*
 * Runs the PvP hub window. Init keeps the points label's format, fills in the ladder tier, wires
 * the buttons, shows the pass header and claim hint, and hides the main menu, which OnDestroy
 * brings back. Scores and wins are read live from the GameManager; without a model the tier,
 * points and pass header are left as they are. mIsClickMatch_ is the shared lock: while it is set,
 * the back button, back key, help button and 1v1 ignore input, but the friendly match and the pass
 * window still open.
 */
#include "screens/social/UI_PvpMenu.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/PvpRankScoreData.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/IPvpMatchService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/PvpPass.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpMenu;

void CloseMenu() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

}  // namespace

void UI_PvpMenu::Init() {
    // The menu is the first PvP screen: the chat manager exists from here on.
    AXChatManager::GetInstance();
    OnInitUI();
    OnButtonListener();
    InitBattlePass();
    CheckPassTips();
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(false);
}

void UI_PvpMenu::OnInitUI() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // The label's own text is the format for the points, so it must be read before SetText below
    // overwrites it.
    if (Text_Ladderpoints) mRankScoreString_ = Text_Ladderpoints->text();
    if (!model) return;
    if (const PvpRankScoreData* tier = model->GetPvpRankScoreDataByScore(gm->mPvpRankScore_)) {
        if (Text_Rank) Text_Rank->SetText(Localizer::Get(tier->mName_()));
        // The callbacks hold this Ref and the address by value and do not capture the window, so a
        // sprite that arrives after the window has gone touches no member of it.
        engine::Ref<engine::Image> icon = Icon_Rank;
        const std::string address = tier->IconAddress();
        // The tier above is const; the lookup by its index reaches the model's own record, on
        // which the load is queued. A tier with no entry there leaves the icon unchanged.
        auto stored = model->mPvpRankScoreDataList_.find(tier->mIndex_);
        if (stored != model->mPvpRankScoreDataList_.end())
            stored->second.DoAsyncDataReady([icon, address] {
                KeyedAssetLoader::GetAssetAsync<engine::Sprite>(address, [icon](engine::Sprite* s) {
                    if (!icon) return;
                    icon->SetSprite(s);
                    // The native size comes from the sprite, so it has to follow SetSprite.
                    icon->SetNativeSize();
                });
            });
    }
    if (Text_Ladderpoints) Text_Ladderpoints->SetText(ScreenControls::FormatOne(mRankScoreString_, gm->mPvpRankScore_));
    // The handler captures this and is registered under gameObject(), the same key OnDestroy uses
    // to remove it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckPassTips(); }, RefreshGroups::kPvpMenu_RefreshPassTips);
}

void UI_PvpMenu::OnButtonListener() {
    if (Btn_Back)
        Btn_Back->onClick().AddListener([this] {
            if (!mIsClickMatch_) CloseMenu();
        });
    RegisterBackKey([this] { OnBackKey(); });
    if (Btn_1v1) Btn_1v1->onClick().AddListener([this] { On1v1(); });
    if (Btn_Friendly_Match)
        Btn_Friendly_Match->onClick().AddListener([] {
            if (GameManager* gm = LiveGameManager()) gm->CreatePopUp(WindowNames::kUI_PvpFriendlyMatch);
        });
    if (Bg_LadderPass)
        Bg_LadderPass->onClick().AddListener([] {
            if (GameManager* gm = LiveGameManager()) gm->CreatePopUp(WindowNames::kUI_PvpBattlePass);
        });
    if (Btn_Help)
        Btn_Help->onClick().AddListener([this] {
            if (!mIsClickMatch_) UI_WindowBase::SetShown(Panel_Rule_PvpMenu, true);
        });
}

void UI_PvpMenu::On1v1() {
    if (mIsClickMatch_) return;
    // The lock holds only while a match is really being sought; with no service nothing would ever lift it.
    if (!PvpMatchService().StartMatchmaking()) {
        if (GameManager* gm = LiveGameManager()) gm->ShowTips(kNoNetworkTip);
        return;
    }
    mIsClickMatch_ = true;
}

// Goes back one layer per press: an open rules panel is closed first, and only the next press
// closes the menu.
void UI_PvpMenu::OnBackKey() {
    if (mIsClickMatch_) return;
    if (Panel_Rule_PvpMenu && Panel_Rule_PvpMenu->gameObject()->activeSelf())
        UI_WindowBase::SetShown(Panel_Rule_PvpMenu, false);
    else
        CloseMenu();
}

void UI_PvpMenu::InitBattlePass() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    mPassHeader_.Show(PvpPass::HeaderOf(model->mPvpBattlePassDic_, gm->mPvpWins_),
                      {Text_TMP_Pass_Level_Num.get(), Text_TMP_LadderPassNum.get(), nullptr, LadderPass_HollowBlock});
}

void UI_PvpMenu::CheckPassTips() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // FirstClaimable gives an index, so 0 is a real reward and only a negative result means there
    // is none. A non-null model implies a non-null gm here.
    const bool claimable = model && PvpPass::FirstClaimable(*model, gm->mPvpWins_) >= 0;
    UI_WindowBase::SetShown(Mark_Hint_LadderPass, claimable);
    UI_WindowBase::SetShown(Bg_LadderPass_CanClaim, claimable);
}

void UI_PvpMenu::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    // IsInstantiated is asked first, so GetInstance is called during teardown only while the
    // manager exists.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_PvpMenu_Generated::OnDestroy();
}

void UI_PvpMenu::Reflect(engine::TypeBuilder<UI_PvpMenu>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpMenu);

}  // namespace game
