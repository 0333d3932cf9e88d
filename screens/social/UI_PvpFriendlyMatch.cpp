/*
 * Fills the friendly room window with its four stakes and reacts to the buttons and the back key.
 * Init wires every listener once. ChooseStake then checks the balance, opens Mask1 and stores the
 * level type, friendly type and room prefix of the choice. The join button opens Mask2, whose name
 * field OnEnterRoom checks. The layers share no state except whether they are active, which is
 * what OnBackKey goes by.
 */
#include "screens/social/UI_PvpFriendlyMatch.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpFriendlyMatch;

template <class C>
bool Active(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

void CloseRoom() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

}  // namespace

void UI_PvpFriendlyMatch::Init() {
    OnInitUI();
    OnInitButtonListener();
    OnInitClickPopForm();
    OnInitRule();
    GameRunningData::IsShowActivityPvpMark = false;
}

// Run once per window: each fee label's own text goes in as the pattern and is then overwritten,
// and a second run would add the click listeners again. The three arrays follow the order of
// kStakes, so the diamond widgets must stay at kDiamondStake.
void UI_PvpFriendlyMatch::OnInitUI() {
    const engine::Ref<engine::Button> buttons[] = {Btn_GoldGame1, Btn_GoldGame2, Btn_GoldGame3, Btn_Diamond};
    const engine::Ref<engine::Text> fees[] = {Text_EntryFee1, Text_EntryFee2, Text_EntryFee3, Text_EntryFee4};
    const engine::Ref<engine::Text> winnings[] = {Text_GoldNum1, Text_GoldNum2, Text_GoldNum3, Text_DiamondNum};
    for (int i = 0; i < static_cast<int>(kStakes.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (fees[at]) fees[at]->SetText(ScreenControls::FormatOne(fees[at]->text(), kStakes[at]));
        // A stake of 1000 gives (3000 + 3) / 4 = 750, and 100 gives 303 / 4 = 75.
        if (winnings[at]) winnings[at]->SetText(std::to_string(Winnings(kStakes[at])));
        if (buttons[at]) buttons[at]->onClick().AddListener([this, i] { ChooseStake(i); });
    }
}

void UI_PvpFriendlyMatch::ChooseStake(int index) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || index < 0 || index >= static_cast<int>(kStakes.size())) return;
    const int stake = kStakes[static_cast<std::size_t>(index)];
    const bool diamonds = index == kDiamondStake;
    // A balance equal to the stake is enough: 5000 coins pass for the 5000 stake, while 4999 open
    // the coin shop and leave the previous choice as it was.
    if ((diamonds ? model->DiamondCount() : model->GoldCount()) < stake) {
        gm->CreatePopUp(diamonds ? WindowNames::kUI_LackShop_Gem : WindowNames::kUI_LackShop_Coin);
        return;
    }
    UI_WindowBase::SetShown(Mask1, true);
    const int costType = diamonds ? 1 : 0;
    mLevelDataType_ = diamonds ? PvpLevelDataType::eDiamondLevel : PvpLevelDataType::eCoinLevel;
    mFriendlyType_ = AXChatManager::GetPvpFriendlyTypeByCostTypeAndCostNum(costType, stake);
    const AXChatManager* chat = AXChatManager::GetInstance();
    // costType doubles as the index into the prefix array. Without a chat manager the prefix is
    // the bare number, such as 1000.
    mRoomPrefix_ = (chat ? chat->mPvpFriendlyTypeArray_[static_cast<std::size_t>(costType)] : std::string()) +
                   std::to_string(stake);
}

void UI_PvpFriendlyMatch::OnInitButtonListener() {
    if (Btn_Back) Btn_Back->onClick().AddListener([] { CloseRoom(); });
    RegisterBackKey([this] { OnBackKey(); });
}

// Each press closes one layer. Mask2 is tested before Mask1, so with both active the first press
// returns to the stake popup, the second closes it, and a further one leaves the window.
void UI_PvpFriendlyMatch::OnBackKey() {
    if (Active(Mask2)) {
        UI_WindowBase::SetShown(Mask2, false);
    } else if (Active(Mask1)) {
        UI_WindowBase::SetShown(Mask1, false);
    } else if (Active(Panel_Rule_Friendly)) {
        UI_WindowBase::SetShown(Panel_Rule_Friendly, false);
    } else {
        CloseRoom();
    }
}

void UI_PvpFriendlyMatch::OnInitClickPopForm() {
    if (Btn_Close_Mask1)
        Btn_Close_Mask1->onClick().AddListener([this] {
            if (Active(Mask1)) UI_WindowBase::SetShown(Mask1, false);
        });
    if (Btn_QuickStart) Btn_QuickStart->onClick().AddListener([this] { OnQuickStart(); });
    if (Btn_CreateRoom) Btn_CreateRoom->onClick().AddListener([this] { OnCreateRoom(); });
    if (Btn_JoinRoom) Btn_JoinRoom->onClick().AddListener([this] { UI_WindowBase::SetShown(Mask2, true); });
    if (Btn_Close_Mask2)
        Btn_Close_Mask2->onClick().AddListener([this] {
            if (Active(Mask2)) UI_WindowBase::SetShown(Mask2, false);
        });
    if (Btn_Enter) Btn_Enter->onClick().AddListener([this] { OnEnterRoom(); });
}

void UI_PvpFriendlyMatch::OnInitRule() {
    if (Btn_Help) Btn_Help->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Rule_Friendly, true); });
}

void UI_PvpFriendlyMatch::OnEnterRoom() {
    const std::string name = InputName ? InputName->text() : std::string();
    // all_of is true for an empty range, so an empty name counts as blank just like one made of
    // spaces. The cast keeps isspace defined for bytes above 127.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (!blank) return;
    engine::Log::Warning("Friendly pvp room name error");
    if (GameManager* gm = LiveGameManager())
        if (GameRunningData* model = gm->GetRunningData()) model->ShowTips(kBlankNameTip, true, "");
}

void UI_PvpFriendlyMatch::Reflect(engine::TypeBuilder<UI_PvpFriendlyMatch>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpFriendlyMatch);

}  // namespace game
