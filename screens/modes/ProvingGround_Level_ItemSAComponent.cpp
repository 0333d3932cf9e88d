/*
 * Draws one floor cell of a tower from three numbers and fills in its picture separately. Show
 * compares the floor with the current one and sets every state control on or off explicitly, so
 * nothing lingers from an earlier call. LoadHRIconAsync hands the loader callbacks that may run
 * after the cell's images are gone.
 */
#include "screens/modes/ProvingGround_Level_ItemSAComponent.h"

#include "model/items/BaseItemData.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ProvingGroundRules.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

void ProvingGround_Level_ItemSAComponent::Show(int floor, int current, int floorCount) {
    floor_ = floor;
    UI_WindowBase::SetShown(Img_Glow_Now, floor == current);
    UI_WindowBase::SetShown(Bg_Level_NowPoint, floor == current);
    const bool boss = floor % ProvingGround::kBonusEvery == 0;
    UI_WindowBase::SetShown(Img_Glow_Boss, boss);
    UI_WindowBase::SetShown(Bg_LevelBoss_Num, boss);
    UI_WindowBase::SetShown(Bg_LevelNormal_Num, !boss);
    UI_WindowBase::SetShown(Bg_Level_Complete, floor < current);
    UI_WindowBase::SetShown(Img_Level_Lock, floor > current);
    const bool top = floor == ProvingGround::TowerTop(current);
    // The connector's side follows parity: floor 3 shows LineL_1 and floor 4 shows LineR_2. The
    // floor equal to TowerTop(current) shows neither.
    UI_WindowBase::SetShown(LineL_1, floor % 2 != 0 && !top);
    UI_WindowBase::SetShown(LineR_2, floor % 2 == 0 && !top);
    if (Text_LevelNormal_Num) Text_LevelNormal_Num->SetText(std::to_string(floor));
    UI_WindowBase::SetShown(Text_ComingSoon, floor > floorCount);
}

void ProvingGround_Level_ItemSAComponent::LoadHRIconAsync(const std::string& iconPath) {
    // The tower may be closed before a picture arrives.
    const auto into = [](const engine::Ref<engine::Image>& image) {
        // The Ref is tested when the sprite comes, not when the load starts, so an image gone by
        // then is skipped.
        return [image](engine::Sprite* sprite) {
            if (!image || !sprite) return;
            image->SetSprite(engine::Ref<engine::Sprite>(sprite));
            image->SetNativeSize();
        };
    };
    BaseItemData::LoadSprite(iconPath, into(Bg_Level));
    BaseItemData::LoadSprite(iconPath, into(Bg_Level_Complete));
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::ProvingGround_Level_ItemSAComponent)
