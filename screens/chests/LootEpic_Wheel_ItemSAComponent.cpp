/*
 * Keeps one wheel slot's prize and draws it in Start, with a count of 3 written as x3.
 */
#include "screens/chests/LootEpic_Wheel_ItemSAComponent.h"

#include "model/items/BaseItemData.h"
#include "screens/ScreenControls.h"
#include "screens/chests/LootEpicPrize.h"

#include <utility>

namespace game {

void LootEpic_Wheel_ItemSAComponent::InitWithData(int index, std::shared_ptr<BaseItemData> data) {
    mIndex = index;
    mData = std::move(data);
}

void LootEpic_Wheel_ItemSAComponent::Start() {
    LootEpic_Wheel_ItemSAComponent_Generated::Start();
    // Drawing happens only here, so InitWithData must run before Start; data set later is stored
    // but not shown.
    if (mData)
        lootepic::DrawPrize(*mData, ScreenControls::FormatOne("x{0}", mData->mCount_()), Text_TMP.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

ENGINE_REGISTER_TYPE(LootEpic_Wheel_ItemSAComponent);

}  // namespace game
