#pragma once

#include "ui_holders/UI_ComeBack_GlodFighter_Generated.h"

#include "ui/WindowNames.h"

#include <memory>

namespace game {

class ChargePointInfo;

// The come-back gold-fighter pack (product 60); the controller closes it after the purchase.
class UI_ComeBack_GlodFighter : public UI_ComeBack_GlodFighter_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ComeBack_GlodFighter;
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void Init() override;
    void Leave();
    static void Reflect(engine::TypeBuilder<UI_ComeBack_GlodFighter>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
