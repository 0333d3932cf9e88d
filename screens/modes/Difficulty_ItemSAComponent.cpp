#include "screens/modes/Difficulty_ItemSAComponent.h"

#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ExpeditionShared.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Difficulty_ItemSAComponent::OnInit(int difficulty, bool isComplete) {
    WidgetSupport::SetActive(Bg_Easy.get(), difficulty == 0);
    WidgetSupport::SetActive(Bg_Normal.get(), difficulty == 1);
    WidgetSupport::SetActive(Bg_Hard.get(), difficulty == 2);
    GameRunningData* model = LiveRunningData();
    if (const ExpeditionDifficultyData* row = model ? model->GetExpeditionDifficultyData(difficulty) : nullptr)
        WidgetSupport::SetText(Text_Difficulty.get(), Localizer::Get(row->mName_));
    expedition::SetChestSkin(Chest.get(), difficulty, isComplete ? "box3" : nullptr, false);
    WidgetSupport::SetActive(Bg_Completed_1.get(), isComplete);
    WidgetSupport::SetActive(Text_Completed.get(), isComplete);
    WidgetSupport::SetActive(Bg_Completed_2.get(), isComplete);
}

ENGINE_REGISTER_TYPE(Difficulty_ItemSAComponent);

}  // namespace game
