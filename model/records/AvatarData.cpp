/*
 * Looks up the address of an avatar's picture and loads the sprite on request. LoadIconInfo uses
 * the row set by Init and GetIcon uses the address LoadIconInfo stored, so they are called in that
 * order.
 */
#include "model/records/AvatarData.h"

#include "model/items/BaseItemData.h"
#include "platform/engine/Sprite.h"

namespace game {

void AvatarData::LoadIconInfo() {
    const auto sprite = BaseItemData::GetVornData().GetGameDataSprite(VornGameDataId::GD_TYPE_Avatar, mIndex_,
                                                                      VornGameDataId::GD_ID_Avatar_Icon_Sprite);
    mIconAAPath_ = sprite ? std::string(*sprite) : std::string();
}

void AvatarData::GetIcon(SpriteCallback callback) {
    if (!callback) return;
    // The callback moves into the closure because the load may finish after this call has
    // returned; the raw sprite is wrapped in a Ref for it.
    BaseItemData::LoadSprite(mIconAAPath_, [callback = std::move(callback)](engine::Sprite* sprite) {
        callback(engine::Ref<engine::Sprite>(sprite));
    });
}

}  // namespace game
