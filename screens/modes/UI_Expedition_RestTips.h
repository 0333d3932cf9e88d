#pragma once

#include "ui_holders/UI_Expedition_RestTips_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The reset confirmation: Confirm resets the run and closes the map.
class UI_Expedition_RestTips : public UI_Expedition_RestTips_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_RestTips;
    void Init() override;
    void Confirm();
    static void Reflect(engine::TypeBuilder<UI_Expedition_RestTips>& t) { t.Base<UI_WindowBase>(); }

private:
    bool done_ = false;
};

}  // namespace game
