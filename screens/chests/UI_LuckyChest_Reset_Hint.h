#pragma once

#include "ui_holders/UI_LuckyChest_Reset_Hint_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The reset confirmation: with `reset` set, its destruction clears the board and reopens the chest window.
class UI_LuckyChest_Reset_Hint : public UI_LuckyChest_Reset_Hint_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LuckyChest_Reset_Hint;
    bool reset = false;

    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_LuckyChest_Reset_Hint>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Leave();
    bool closed_ = false;
};

}  // namespace game
