/*
 * Stores a wheel prize and draws it into its own widgets at start.
 */
#include "screens/chests/WheelRewardSAComponent.h"

#include "model/items/BaseItemData.h"
#include "screens/ScreenControls.h"
#include "screens/chests/LootEpicPrize.h"

#include <utility>

namespace game {

void WheelRewardSAComponent::InitWithData(std::shared_ptr<BaseItemData> data) {
    mData = std::move(data);
}

// InitWithData has to come before this, since the prize is drawn here and not when it is set. A
// count of 5 reads "x5".
void WheelRewardSAComponent::Start() {
    WheelRewardSAComponent_Generated::Start();
    if (mData)
        lootepic::DrawPrize(*mData, ScreenControls::FormatOne("x{0}", mData->mCount_()), Text_TMP.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

ENGINE_REGISTER_TYPE(WheelRewardSAComponent);

}  // namespace game
