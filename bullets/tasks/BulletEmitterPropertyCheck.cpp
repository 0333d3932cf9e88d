/*
 * Answers a graph condition by comparing a value of the emitter's running copy with a configured
 * number. Derived conditions supply the value through Read; OnCheck, the description and the
 * editor fields then use the integer or the float parameter by the property's type.
 */
#include "bullets/tasks/BulletEmitterPropertyCheck.h"

#include "bullets/tasks/TaskFieldAttributes.h"

#include <fmt/format.h>

namespace game {

bool BulletEmitterPropertyCheck::OnCheck() {
    // Running() is null without an agent, so each Read must accept a null copy.
    const float v = Read(Running());
    // The integer member arrived as a float, and the cast restores the whole number. No threshold
    // is passed on this path.
    if (BulletEmitterPropertyAccess::IsInt(mChangeProperty_))
        return engine::OperationTools::Compare(static_cast<int>(v), mCheckInt_.value(), checkType);
    return engine::OperationTools::Compare(v, mCheckFloat_.value(), checkType, mThreshold_.value());
}

std::string BulletEmitterPropertyCheck::InfoSubject() const {
    return "[" + getBulletEmitterPropertyName(mChangeProperty_) + "]";
}

std::string BulletEmitterPropertyCheck::info() const {
    const std::string value = BulletEmitterPropertyAccess::IsInt(mChangeProperty_)
                                  ? fmt::format("{}", mCheckInt_.value())
                                  : fmt::format("{}", mCheckFloat_.value());
    return fmt::format("发射器 {} {} {}", InfoSubject(), engine::OperationTools::GetCompareString(checkType), value);
}

void BulletEmitterPropertyCheck::Reflect(engine::TypeBuilder<BulletEmitterPropertyCheck>& t) {
    using C = BulletEmitterPropertyCheck;
    t.Base<FSM_BulletEmitterCondition_Base>();
    t.Field("mChangeProperty_", &C::mChangeProperty_)
        .With(Label("发射器属性:"), EnumValueDropDownAttribute("BulletEmitterPropertyNames"));
    t.Field("checkType", &C::checkType).With(Label("判定方式:"));
    t.Field("mCheckFloat_", &C::mCheckFloat_)
        .With(Label("判定值:"), HideIfAttribute("mChangeProperty_", "showIntProperty"));
    t.Field("mCheckInt_", &C::mCheckInt_)
        .With(Label("判定值:"), ShowIfAttribute("mChangeProperty_", "showIntProperty"));
    // Hidden for integer properties, because OnCheck uses the threshold for floats alone.
    t.Field("mThreshold_", &C::mThreshold_)
        .With(Label("判定阈值:"), HideIfAttribute("mChangeProperty_", "showIntProperty"));
}

}  // namespace game
