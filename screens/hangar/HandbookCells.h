/*
 * Paints the icon block of a handbook entry for equipment or a skill. Both methods are templates,
 * so any cell type with the widgets named in them can be passed, with no common base class. They
 * keep no state; the caller decides whether the lock shows.
 */
#pragma once

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "screens/hangar/HangarStage.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <memory>

namespace game {

// How a handbook entry's icon block is drawn, in its cell and in the description box alike.
class HandbookCells {
public:
    // The glow is for the qualities above orange.
    static constexpr int kGlowAbove = 5;

    template <class Cell>
    static void PaintEquip(Cell& cell, const BaseEquipmentData& data, bool lockShown) {
        data.GetIcon(WidgetSupport::IntoImage(cell.Icon_Item.get()));
        // Without a live model the three type pictures keep what they had, while the icon, the
        // lock and the glow are still set.
        if (GameRunningData* model = LiveRunningData()) {
            model->GetBackIconByType(data.mQualityType_, WidgetSupport::IntoImage(cell.SrcType.get()));
            model->GetTypeBackIconByType(data.mQualityType_, WidgetSupport::IntoImage(cell.Bg_EquipType.get()));
            model->GetTypeIconByType(data.mGoodType_, WidgetSupport::IntoImage(cell.Icon_EquipType.get()));
        }
        UI_WindowBase::SetShown(cell.Bg_Lock.get(), lockShown);
        // Strictly above: a quality value of 5 has no glow, 6 has one.
        UI_WindowBase::SetShown(cell.Glow.get(), static_cast<int>(data.mQualityType_) > kGlowAbove);
    }

    template <class Cell>
    static void PaintSkill(Cell& cell, const StageSkill& skill, bool lockShown) {
        skill.GetIcon(WidgetSupport::IntoImage(cell.Icon_Skill.get()));
        UI_WindowBase::SetShown(cell.Bg_SkillPlus.get(), skill.IsImproved());
        UI_WindowBase::SetShown(cell.Bg_Lock.get(), lockShown);
    }
};

}  // namespace game
