/*
 * Fills one difficulty box in a single pass. OnInit sets each background and completion mark
 * explicitly to shown or hidden, so a box can be filled again for another difficulty.
 */
#include "screens/modes/Difficulty_ItemSAComponent.h"

#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ExpeditionShared.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Difficulty_ItemSAComponent::OnInit(int difficulty, bool isComplete) {
    UI_WindowBase::SetShown(Bg_Easy.get(), difficulty == 0);
    UI_WindowBase::SetShown(Bg_Normal.get(), difficulty == 1);
    UI_WindowBase::SetShown(Bg_Hard.get(), difficulty == 2);
    GameRunningData* model = LiveRunningData();
    // Without running data or a table row, the name label keeps its previous text.
    if (const ExpeditionDifficultyData* row = model ? model->GetExpeditionDifficultyData(difficulty) : nullptr)
        WidgetSupport::SetText(Text_Difficulty.get(), Localizer::Get(row->mName_));
    // An unfinished difficulty passes null, which changes the skin but starts no animation.
    expedition::SetChestSkin(Chest.get(), difficulty, isComplete ? "box3" : nullptr, false);
    UI_WindowBase::SetShown(Bg_Completed_1.get(), isComplete);
    UI_WindowBase::SetShown(Text_Completed.get(), isComplete);
    UI_WindowBase::SetShown(Bg_Completed_2.get(), isComplete);
}

ENGINE_REGISTER_TYPE(Difficulty_ItemSAComponent);

}  // namespace game
