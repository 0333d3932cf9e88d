/*
 * Fills a preview window for one chest. Init only wires the ways out; the content comes from
 * OnInit, which needs the difficulty index and so is a separate call.
 */
#include "screens/modes/UI_Expedition_Reward.h"

#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/Log.h"
#include "screens/chests/UI_Expedition_OpenChest.h"
#include "screens/modes/ExpeditionShared.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

void UI_Expedition_Reward::Init() {
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { CloseRefusingClicks(); });
    RegisterBackKey([this] { CloseRefusingClicks(); });
}

// Without running data the window stays as laid out. A missing difficulty row only leaves the two
// texts alone: the items and the chest skin are still set from the index.
void UI_Expedition_Reward::OnInit(int difficultyIndex) {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    if (const ExpeditionDifficultyData* row = model->GetExpeditionDifficultyData(difficultyIndex)) {
        WidgetSupport::SetText(Text_ChestName.get(), Localizer::Get(row->mBoxName_));
        WidgetSupport::SetText(Text_ChestTips.get(), Localizer::Get(row->mDescribe_));
    }
    // The chest's own items with gold at the idle rate, as the opening grants them.
    for (const auto& reward : UI_Expedition_OpenChest::RewardsOf(difficultyIndex)) {
        // The icon needs an ItemData, so a reward of another type is logged and skipped, and the
        // rest still show.
        auto item = std::dynamic_pointer_cast<ItemData>(reward);
        if (!item) {
            engine::Log::Warning(
                fmt::format("UI_Expedition_Reward: chest {} holds an item it cannot show", difficultyIndex));
            continue;
        }
        ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item));
        if (!icon) continue;
        if (RewardList) icon->transform()->SetParent(RewardList.get(), false);
    }
    expedition::SetChestSkin(Chest.get(), difficultyIndex, nullptr, false);
}

ENGINE_REGISTER_TYPE(UI_Expedition_Reward);

}  // namespace game
