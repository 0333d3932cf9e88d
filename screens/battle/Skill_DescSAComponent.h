#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace game {

// One description row of the skill choice.
class Skill_DescSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_TMP_SkillName_D;
    engine::Ref<engine::Text> Text_TMP_SkillDesc;
    engine::Ref<engine::GameObject> Mark_Hint_NewTips;

    void Bind();
    void initWithData(const std::string& name, const std::string& des, bool isShowMark);
    static void Reflect(engine::TypeBuilder<Skill_DescSAComponent>&) {}

protected:
    void Awake() override { Bind(); }
};

}  // namespace game
