/*
 * Holds the skill entry shown in the handbook's description box, with its owned flag.
 */
#pragma once

#include "ui_holders/Handbook_Desc_Skill_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class StageSkill;

// The icon block of the handbook's description box.
class Handbook_Desc_Skill_ItemSAComponent : public Handbook_Desc_Skill_ItemSAComponent_Generated {
public:
    std::shared_ptr<StageSkill> mStageSkill;
    bool mIsOwned = false;

    // Keeps a share of the skill; with null nothing is repainted.
    void Init(std::shared_ptr<StageSkill> data, bool isOwned);

    static void Reflect(engine::TypeBuilder<Handbook_Desc_Skill_ItemSAComponent>&) {}
};

}  // namespace game
