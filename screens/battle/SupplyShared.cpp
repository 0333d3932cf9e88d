#include "screens/battle/SupplyShared.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"

namespace game::supply {

void ShowSkill(engine::Transform* card, const std::shared_ptr<StageSkill>& skill) {
    if (!card || !skill) return;
    if (auto* name = ScreenControls::Find<engine::Text>(card, "Text_TMP_SkillName")) name->SetText(skill->mName_());
    if (auto* icon = ScreenControls::Find<engine::Image>(card, "Icon_Skill")) {
        engine::Ref<engine::Image> target(icon);
        skill->GetIcon([target](engine::Sprite* sprite) {
            if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
        });
    }
}

void GrantExpeditionSkill(GameManager& gm, const std::shared_ptr<StageSkill>& skill, bool deal) {
    gm.LoadBattleExpeditionData(gm.mArchiveData_.get());
    if (deal && gm.GetRunningData()) gm.GetRunningData()->ChangeDevilSelectedTimeInBattleScene(1);
    if (skill) gm.AddSkillToPlayerWithOutGameScene(static_cast<int>(skill->mSkillType_));
    gm.SaveExpeditionBattleData(gm.mArchiveData_.get(), true, true);
    gm.DoPassLevelLogicByExpeditionMode();
}

}  // namespace game::supply
