#pragma once

#include "ui_holders/UI_Holiday_ChineseNewYear_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The Spring Festival exchange, paid in lanterns; open for one more day after its end.
class UI_Holiday_ChineseNewYear : public UI_Holiday_ChineseNewYear_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Holiday_ChineseNewYear;
    static const HolidayKind& SpringFestival();
    static void Reflect(engine::TypeBuilder<UI_Holiday_ChineseNewYear>& t) { t.Base<UI_WindowBase>(); }

protected:
    Controls Bound() override;
    const HolidayKind& KindOf() const override { return SpringFestival(); }
    void InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) override;
    void InitPack(engine::GameObject& pack, int chargeType) override;
};

}  // namespace game
