#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/extenders/UI_EventExtendLimitBase.h"

#include <optional>
#include <set>
#include <string>

namespace game {

// Lets events through only while track 0 of the graphic plays one of the listed animations ("a|b"), or nothing.
class UI_EventExtendLimit_SkeletonGraphics_Animation : public UI_EventExtendLimitBase {
public:
    engine::Ref<engine::SkeletonGraphic> mSC_;
    std::string mApplyAnimationNames_;
    // Made on first use; absent means the names were never read, and everything passes.
    std::optional<std::set<std::string>> mRunningCheckSet_;

    bool IsApply() const override;

    static void Reflect(engine::TypeBuilder<UI_EventExtendLimit_SkeletonGraphics_Animation>& t);

protected:
    void Start() override;
};

}  // namespace game
