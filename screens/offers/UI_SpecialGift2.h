#pragma once

#include "ui_holders/UI_SpecialGift2_Generated.h"

#include "ui/WindowNames.h"

namespace game {

// A window that holds rows other screens place in it; closes on a purchase of kind 26.
class UI_SpecialGift2 : public UI_SpecialGift2_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_SpecialGift2;

    void Add(engine::GameObject* obj);
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_SpecialGift2>& t) { t.Base<UI_WindowBase>(); }

private:
    void OnPaymentPayload(const std::string& payload) override;
};

}  // namespace game
