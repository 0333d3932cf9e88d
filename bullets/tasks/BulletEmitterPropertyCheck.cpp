#include "bullets/tasks/BulletEmitterPropertyCheck.h"

#include <fmt/format.h>

namespace game {

bool BulletEmitterPropertyCheck::OnCheck() {
    const float v = Read(Running());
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
    t.Field("mChangeProperty_", &C::mChangeProperty_);
    t.Field("checkType", &C::checkType);
    t.Field("mCheckFloat_", &C::mCheckFloat_);
    t.Field("mCheckInt_", &C::mCheckInt_);
    t.Field("mThreshold_", &C::mThreshold_);
}

}  // namespace game
