#pragma once

#include "ui_holders/UI_Tips_TimeReward_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// Registered, opened by nothing: the idle reward's confirmation.
class UI_Tips_TimeReward : public UI_Tips_TimeReward_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tips_TimeReward;
    static void Reflect(engine::TypeBuilder<UI_Tips_TimeReward>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
