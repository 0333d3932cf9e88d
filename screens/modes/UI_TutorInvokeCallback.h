#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <memory>
#include <string>

namespace game {

// Runs the action game code registered with the runner under a name; ends at once.
class UI_TutorInvokeCallback : public UI_TutorAtomBaseData {
public:
    std::string mAssignCallbackName_;

    void OnBeginTutor(UI_TutorLayer* l) override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorInvokeCallback>(); }
    static std::string GetShowInMenuName() { return "飞机专用/调用注册函数"; }
    static void Reflect(engine::TypeBuilder<UI_TutorInvokeCallback>& t);
};

}  // namespace game
