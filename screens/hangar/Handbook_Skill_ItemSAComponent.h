#pragma once

#include "ui_holders/Handbook_Skill_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class StageSkill;
class UI_Handbook;

// One entry of the handbook's list; a tap opens its description beside it.
class Handbook_Skill_ItemSAComponent : public Handbook_Skill_ItemSAComponent_Generated {
public:
    std::shared_ptr<StageSkill> mStageSkill;
    UI_Handbook* mParent = nullptr;
    bool mIsOwned = false;

    void Init(std::shared_ptr<StageSkill> data, bool isOwned, UI_Handbook* parent);

    static void Reflect(engine::TypeBuilder<Handbook_Skill_ItemSAComponent>&) {}
};

}  // namespace game
