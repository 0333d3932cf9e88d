#pragma once

#include "ui_holders/UI_Tips_ChestSlotFilled_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// All four slots were taken: the dropped chest went to the mail list.
class UI_Tips_ChestSlotFilled : public UI_Tips_ChestSlotFilled_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tips_ChestSlotFilled;

    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Tips_ChestSlotFilled>& t) { t.Base<UI_WindowBase>(); }

private:
    void Leave(bool toBattle);
    bool closed_ = false;
};

}  // namespace game
