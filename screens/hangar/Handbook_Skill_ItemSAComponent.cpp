/*
 * Binds one stage skill to a list cell: Init stores it, paints the cell with the negated ownership
 * flag and routes taps to the parent window.
 */
#include "screens/hangar/Handbook_Skill_ItemSAComponent.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/HandbookCells.h"
#include "screens/hangar/UI_Handbook.h"

namespace game {

void Handbook_Skill_ItemSAComponent::Init(std::shared_ptr<StageSkill> data, bool isOwned, UI_Handbook* parent) {
    mStageSkill = std::move(data);
    mIsOwned = isOwned;
    mParent = parent;
    if (!mStageSkill) return;
    HandbookCells::PaintSkill(*this, *mStageSkill, !isOwned);
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().RemoveAllListeners();
        // The lambda reads the members at tap time, so it shows whatever skill the latest Init
        // stored.
        button->onClick().AddListener([this] {
            if (mParent)
                mParent->ShowItemDesc(mStageSkill, mIsOwned, dynamic_cast<engine::RectTransform*>(transform()));
        });
    }
}

ENGINE_REGISTER_TYPE(Handbook_Skill_ItemSAComponent);

}  // namespace game
