#pragma once

#include "bullets/tasks/FSM_BulletEmitterCondition_Base.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/OperationTools.h"

#include <string>

namespace game {

// What the two comparison conditions share: integer properties compare as whole numbers, float ones
// within mThresh_ for equal-to.
class BulletEmitterPropertyCheck : public FSM_BulletEmitterCondition_Base {
public:
    BulletEmitterProperty mChangeProperty_ = BulletEmitterProperty::eLiveTime_;
    engine::CompareMethod checkType = engine::CompareMethod::EqualTo;
    engine::BBParameter<float> mCheckFloat_;
    engine::BBParameter<int> mCheckInt_;
    engine::BBParameter<float> mThreshold_;

    float getChangeValue(BulletEmitterProperty property) const {
        return BulletEmitterPropertyAccess::IsInt(property) ? static_cast<float>(mCheckInt_.value())
                                                            : mCheckFloat_.value();
    }
    std::string info() const override;

    static void Reflect(engine::TypeBuilder<BulletEmitterPropertyCheck>& t);

protected:
    bool OnCheck() override;
    // The value the condition reads.
    virtual float Read(const BulletEmitterAsset* running) const = 0;
    virtual std::string InfoSubject() const;
};

}  // namespace game
