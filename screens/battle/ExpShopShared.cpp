/*
 * Small helpers for the shop panels: setting a text by path, loading an icon, and telling skills
 * and expedition battles apart.
 */
#include "screens/battle/ExpShopShared.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"

namespace game::expshop {

void SetText(engine::Transform* root, std::string_view path, const std::string& text) {
    if (auto* t = ScreenControls::Find<engine::Text>(root, path)) t->SetText(text);
}

void LoadIcon(engine::Image* image, const BaseItemData& data) {
    if (!image) return;
    // The callback may run after the image is destroyed, so it holds a Ref it can test, not the
    // raw pointer.
    const engine::Ref<engine::Image> target(image);
    data.GetIcon([target](engine::Sprite* sprite) {
        if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
    });
}

// Either mark is enough: the item type or the skill table's index.
bool IsSkill(const BaseItemData& d) {
    return d.mBaseItemType_ == BaseItemType::eSkill || d.mDataTypeIndex_ == kSkillTable;
}

// False when no battle is running.
bool IsExpedition() {
    GameManager* gm = LiveGameManager();
    return gm && gm->IsExpeditionLevel();
}

}  // namespace game::expshop
