#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <memory>
#include <string>

namespace game {

// Switches the tap and drag handling of every page view; ends at once.
class UI_TutorHVPageViewControl : public UI_TutorAtomBaseData {
public:
    bool mDragEnable_ = true;
    bool mTapEnable_ = true;

    void OnBeginTutor(UI_TutorLayer* l) override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorHVPageViewControl>(); }
    static std::string GetShowInMenuName() { return "飞机专用/控制HVPageView全局事件"; }
    static void Reflect(engine::TypeBuilder<UI_TutorHVPageViewControl>& t);
};

}  // namespace game
