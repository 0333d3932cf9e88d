#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"
#include "ui/tutorial/UI_TutorTouchUIObjet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

// The game's touch step: the framework's, with controls also found by the name game code registered them under,
// a missing control skipping the step, and the pager taking only a tap on the control once the zone opens.
class UI_TutorTouchUIObjetExtend : public UI_TutorTouchUIObjet {
public:
    enum class ControlFindType : std::int32_t { eName = 0, ePath = 1, eAssignByCode = 2 };

    ControlFindType mControlFindType_ = ControlFindType::eName;
    std::string ControlAssignName_;

    bool ShowAutoDestroyOption() const { return static_cast<bool>(prefabShowObject_); }
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorTouchUIObjetExtend>(); }
    static std::string GetShowInMenuName() { return "飞机专用/点击UI控件"; }
    static void Reflect(engine::TypeBuilder<UI_TutorTouchUIObjetExtend>& t);

protected:
    engine::Transform* FindControl(engine::GameObject* window) const override;
    bool SkipWhenControlMissing() const override { return true; }
    std::function<void()> PageViewAction(float left, float bottom, float width, float height) const override;
    bool EndOneFrameAfterTap() const override { return true; }
};

}  // namespace game
