#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

namespace game {

// One rolling card of the skill choice: two icons stacked one icon height apart, the name, the improved mark
// and the recommend badge; the card's own button picks it.
class Bg_Skill_ItemSAComponent : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Image>, 2> mIcon_;
    engine::Ref<engine::Text> Text_TMP_SkillName_I;
    engine::Ref<engine::GameObject> Bg_SkillPlus;
    engine::Ref<engine::GameObject> Icon_Recommend;
    engine::Ref<engine::Button> button;

    void Bind();
    void ShowRecommend();
    void HideRecommend();
    static void Reflect(engine::TypeBuilder<Bg_Skill_ItemSAComponent>&) {}

protected:
    void Awake() override { Bind(); }
};

}  // namespace game
