/*
 * Looks an interaction skill up in the running battle's data and puts its icon on an image.
 * Without running data or a matching skill, the image keeps its present sprite.
 */
#include "screens/battle/InteractionSkillIcon.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Sprite.h"

namespace game {

void ShowInteractionSkillIcon(engine::Image* icon, int skillId) {
    if (!icon) return;
    const GameRunningData* model = LiveRunningData();
    const auto skill = model ? model->GetInteractionSkillData(skillId) : nullptr;
    if (!skill) return;
    // Captured as a Ref so the callback can tell whether the image still exists.
    engine::Ref<engine::Image> target(icon);
    skill->GetIcon([target](engine::Sprite* sprite) {
        if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
    });
}

}  // namespace game
