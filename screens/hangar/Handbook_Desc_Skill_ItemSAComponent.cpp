/*
 * Keeps the skill record and paints it with the shared handbook painter, the lock hidden even when
 * isOwned is false.
 */
#include "screens/hangar/Handbook_Desc_Skill_ItemSAComponent.h"

#include "screens/hangar/HandbookCells.h"

namespace game {

void Handbook_Desc_Skill_ItemSAComponent::Init(std::shared_ptr<StageSkill> data, bool isOwned) {
    mStageSkill = std::move(data);
    mIsOwned = isOwned;
    if (mStageSkill) HandbookCells::PaintSkill(*this, *mStageSkill, false);
}

ENGINE_REGISTER_TYPE(Handbook_Desc_Skill_ItemSAComponent);

}  // namespace game
