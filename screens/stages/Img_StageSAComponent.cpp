/*
 * Fills the cell through two overloads: a sprite goes into its image, an object is reparented
 * under it.
 */
#include "screens/stages/Img_StageSAComponent.h"

namespace game {

void Img_StageSAComponent::Init(engine::Sprite* sprite) {
    if (SrcType) SrcType->SetSprite(engine::Ref<engine::Sprite>(sprite));
}

void Img_StageSAComponent::Init(engine::GameObject* shown) {
    if (shown) shown->transform()->SetParent(transform(), false);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Img_StageSAComponent)
