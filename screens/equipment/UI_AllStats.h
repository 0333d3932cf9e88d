#pragma once

#include "ui_holders/UI_AllStats_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <string>

namespace game {

// The player's battle numbers for the loadout and plane flown now, with the special abilities beneath them.
class UI_AllStats : public UI_AllStats_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_AllStats;

    void Init() override;
    // The whole percent rounded up: 0.051 is "6%".
    static std::string FormatPercent(float f);

    static void Reflect(engine::TypeBuilder<UI_AllStats>& t) { t.Base<UI_WindowBase>(); }

private:
    void Fill();
    void AddSpecialRow(const std::string& text);
    void CloseWindow();

    int specialRows_ = 0;
};

}  // namespace game
