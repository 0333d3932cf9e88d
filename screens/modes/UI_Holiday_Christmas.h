/*
 * Declares the Christmas variant of a holiday exchange window, whose overrides hand the base class
 * its settings, its controls and the binding of rows and packs.
 */
#pragma once

#include "ui_holders/UI_Holiday_Christmas_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The Christmas exchange, paid in stockings.
class UI_Holiday_Christmas : public UI_Holiday_Christmas_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Holiday_Christmas;
    static const HolidayKind& Christmas();
    static void Reflect(engine::TypeBuilder<UI_Holiday_Christmas>& t) { t.Base<UI_WindowBase>(); }

protected:
    Controls Bound() override;
    // Returns the same static object on each call, not a copy.
    const HolidayKind& KindOf() const override { return Christmas(); }
    void InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) override;
    void InitPack(engine::GameObject& pack, int chargeType) override;
};

}  // namespace game
