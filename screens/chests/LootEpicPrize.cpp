/*
 * Draws a prize into the label and images the caller passes, and works out the count to show for
 * it. DrawPrize picks one of three layouts, plain item, equipment or skill piece, from the runtime
 * type and then the good type. Neither function keeps state of its own; both read the live model
 * and still give a result without one.
 */
#include "screens/chests/LootEpicPrize.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

using equipmentsprites::Into;

constexpr float kEquipmentIconScale = 0.6f;

void SetScale(engine::Image* image, float scale) {
    if (image) image->transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

namespace lootepic {

int ShownCount(const BaseItemData& prize) {
    const bool exp = prize.mDataTypeIndex_ == ItemTable::kItem && prize.mDataIndex_ == static_cast<int>(ItemType::eExp);
    GameRunningData* model = LiveRunningData();
    if (!exp || !model) return prize.mCount_();
    // Rounds up, so a small share still shows at least 1: a need of 250 with a count of 5 gives
    // 12.5, shown as 13.
    return static_cast<int>(std::ceil(static_cast<double>(model->GetCurRankUpgradeExp()) * prize.mCount_() / 100.0));
}

void DrawPrize(const BaseItemData& prize, const std::string& count, engine::Text* countLabel, engine::Image* bg,
               engine::Image* icon, engine::Image* skillBg, engine::Image* skillIcon) {
    WidgetSupport::SetText(countLabel, count);
    const auto* piece = dynamic_cast<const BaseEquipmentData*>(&prize);
    GameRunningData* model = LiveRunningData();
    if (!piece) {
        UI_WindowBase::SetShown(bg, false);
        UI_WindowBase::SetShown(skillBg, false);
        // Full size again, in case the same image last showed equipment at the smaller scale.
        SetScale(icon, 1);
        prize.GetIcon(Into(icon, false));
        return;
    }
    UI_WindowBase::SetShown(bg, true);
    if (model) model->GetBackIconByType(piece->mQualityType_, Into(bg, false));
    // A skill piece uses its own pair of images, so the normal icon is hidden and the quality
    // background stays on.
    if (piece->mGoodType_ == GoodType::eSkillEq) {
        UI_WindowBase::SetShown(icon, false);
        UI_WindowBase::SetShown(skillBg, true);
        prize.GetIcon(Into(skillIcon, false));
        prize.GetSkillBack(Into(skillBg, false));
        return;
    }
    UI_WindowBase::SetShown(skillBg, false);
    UI_WindowBase::SetShown(icon, true);
    SetScale(icon, kEquipmentIconScale);
    prize.GetIcon(Into(icon, false));
}

}  // namespace lootepic

}  // namespace game
