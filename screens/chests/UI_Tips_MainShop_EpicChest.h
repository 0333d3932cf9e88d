#pragma once

#include "ui_holders/UI_Tips_MainShop_EpicChest_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The play page's hint of the event; Go brings the shop's chest block forward.
class UI_Tips_MainShop_EpicChest : public UI_Tips_MainShop_EpicChest_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tips_MainShop_EpicChest;
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Tips_MainShop_EpicChest>& t) { t.Base<UI_WindowBase>(); }

private:
    void Leave();
    bool left_ = false;
};

}  // namespace game
