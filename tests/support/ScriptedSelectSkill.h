#pragma once

#include "controller/GameManager.h"
#include "controller/links/IUI_SelectSkill.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "ui/UI_Manager.h"

#include <memory>
#include <vector>

namespace testsupport {

// The skill-choice window as the battle screens will build it, acted out by a script: it takes the first offered
// skill `delay` seconds after it is given its row, pops the level-up queue, starts the skill's flight into the
// plane and closes. Every row it was given is kept in `rows`, the tags it saved in `saved`.
class ScriptedSelectSkill : public engine::Behaviour, public game::IUI_SelectSkill {
public:
    static inline std::vector<int>* rows = nullptr;
    static inline std::vector<int>* saved = nullptr;
    static inline double delay = 0.2;
    // The skill offered when the window is given no list (a test's own, the packaged offer needs the tables).
    static inline std::shared_ptr<game::StageSkill> offer;

    void setLvDataIndex(int playerLv, const std::vector<std::shared_ptr<game::StageSkill>>* localSkills) override {
        if (rows) rows->push_back(playerLv);
        std::shared_ptr<game::StageSkill> skill = localSkills && !localSkills->empty() ? localSkills->front() : offer;
        StartCoroutine(Choose(this, skill));
    }
    void SaveRandSkill(int tag) override {
        if (saved) saved->push_back(tag);
    }
    static void Reflect(engine::TypeBuilder<ScriptedSelectSkill>&) {}

private:
    static engine::Routine Choose(ScriptedSelectSkill* self, std::shared_ptr<game::StageSkill> skill) {
        co_await engine::WaitForSecondsRealtime(delay);
        game::GameManager* gm = game::GameManager::GetInstance();
        if (game::GameRunningData* model = gm->GetRunningData(); model && model->IsExistLevelUpInfoInBattleScene())
            model->PopUpLevelUpInfoInBattleScene();
        if (skill)
            gm->SkillFlyToPlayer(engine::Vector3::zero(), engine::Quaternion::identity(), 1, skill, false, nullptr,
                                 false, true);
        game::UI_Manager::GetInstance()->RemoveWindowByObj(self->gameObject(), true);
    }
};

}  // namespace testsupport
