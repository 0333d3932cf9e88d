#pragma once

#include "ui_holders/UI_ComeBack_ChestKey_Generated.h"

#include "ui/WindowNames.h"

namespace game {

// The returning player's free diamonds and legend keys.
class UI_ComeBack_ChestKey : public UI_ComeBack_ChestKey_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ComeBack_ChestKey;
    void Init() override;
    // Grants the gift (stored and saved before the dialog shows it) and closes.
    void Claim();
    static void Reflect(engine::TypeBuilder<UI_ComeBack_ChestKey>& t) { t.Base<UI_WindowBase>(); }

private:
    bool claimed_ = false;
};

}  // namespace game
