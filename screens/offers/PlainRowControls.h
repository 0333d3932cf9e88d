#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The in-battle shop's plain rows: icon, description, count and price.
class PlainRowControls : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Row;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Price;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<PlainRowControls>&) {}

protected:
    void Awake() override { BindUIComponents(); }
};

}  // namespace game
