#pragma once

#include "ui_holders/UI_ExpLack_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>

namespace game {

// Sells the crystals an offer lacks, 10 diamonds each, then completes that purchase.
class UI_ExpLack_Popup : public UI_ExpLack_Popup_Generated {
public:
    static constexpr int kDiamondsPerCrystal = 10;
    void InitWithData(int count, std::function<void()> action);
    void Init() override;
    void Buy();
    void CloseWindow();
    int mCount = 0;
    static void Reflect(engine::TypeBuilder<UI_ExpLack_Popup>& t);

private:
    std::function<void()> action_;
    bool done_ = false;
};

}  // namespace game
