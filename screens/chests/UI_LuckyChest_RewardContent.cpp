/*
 * Lays out the board's rewards as icons in a shuffled order, so their places tell nothing about
 * the reward numbers. SetRewards fills the panel, Leave closes it once, and OnDestroy hands the
 * icons back before the generated base is torn down.
 */
#include "screens/chests/UI_LuckyChest_RewardContent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/Random.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <utility>

namespace game {

void UI_LuckyChest_RewardContent::Init() {
    UI_WindowBase::SetShown(Text_Odds, false);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Img_Panel) Img_Panel->onClick().AddListener([this] { Leave(); });
    RejoinBackKey([this] { Leave(); });
}

void UI_LuckyChest_RewardContent::SetRewards(std::map<int, std::shared_ptr<BaseItemData>> rewards) {
    mRewards = std::move(rewards);
    GameManager* gm = LiveGameManager();
    std::vector<int> keys;
    for (const auto& [k, v] : mRewards) keys.push_back(k);
    // Draws without replacement: with keys 1, 2, 3 and a draw of 1, key 2 is shown and 1, 3
    // remain. The key goes before its icon is made, so a failed icon skips one reward and the loop
    // still ends.
    while (!keys.empty() && gm) {
        const std::size_t at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())));
        // Clamped to the last key, so a draw equal to the size cannot index past the end.
        const int k = keys[std::min(at, keys.size() - 1)];
        keys.erase(std::find(keys.begin(), keys.end(), k));
        engine::Component* icon = gm->CreateEquipmentOrItemIcon(BaseItemView::Of(mRewards[k]));
        if (!icon) continue;
        if (Img_List) icon->transform()->SetParent(Img_List->transform(), false);
        // These icons are display only, so their own click is switched off.
        if (auto* b = icon->gameObject()->GetComponent<engine::Button>()) b->SetInteractable(false);
        mIcons.push_back(icon->gameObject());
    }
}

void UI_LuckyChest_RewardContent::Leave() {
    if (closed_) return;
    closed_ = true;
    for (auto* b : {Btn_Close.get(), Img_Panel.get()})
        if (b) b->SetInteractable(false);
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_LuckyChest_RewardContent::OnDestroy() {
    for (engine::GameObject* icon : mIcons) WidgetSupport::ResetPooledIcon(icon);
    mIcons.clear();
    chests::PanelDestroyed();
    UI_LuckyChest_RewardContent_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LuckyChest_RewardContent);

}  // namespace game
