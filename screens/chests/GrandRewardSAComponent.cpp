/*
 * Stores a prize and draws it once, in Start, so InitWithData has to come before Start for the
 * prize to appear.
 */
#include "screens/chests/GrandRewardSAComponent.h"

#include "model/items/BaseItemData.h"
#include "screens/chests/LootEpicPrize.h"

#include <string>
#include <utility>

namespace game {

void GrandRewardSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, int index) {
    mData = std::move(data);
    mIndex = index;
}

void GrandRewardSAComponent::Start() {
    GrandRewardSAComponent_Generated::Start();
    // The count is passed as ready text; without data the controls are left untouched.
    if (mData)
        lootepic::DrawPrize(*mData, std::to_string(lootepic::ShownCount(*mData)), Text_rNum.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

ENGINE_REGISTER_TYPE(GrandRewardSAComponent);

}  // namespace game
