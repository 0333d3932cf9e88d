/*
 * Declares the closing step, which fades the mask to EndAlpha_, then hides the layer and finishes
 * the tutorial itself instead of advancing.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <memory>
#include <string>

namespace game {

class UI_TutorEnd : public UI_TutorAtomBaseData {
public:
    float FadeInTime_ = 0.5f;
    float EndAlpha_ = 0.8f;

    void OnBeginTutor(UI_TutorLayer* l) override;
    void OnEndTutor(UI_TutorLayer* l) override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorEnd>(); }
    static std::string GetShowInMenuName() { return "结束教学"; }
    static bool FadeOutTimeCheck(float value, std::string& message) {
        return NonNegativeTime(value, message, "遮挡层渐隐时间不能为负数!");
    }
    static void Reflect(engine::TypeBuilder<UI_TutorEnd>& t);

private:
    // Kept so that OnEndTutor can stop it; not reflected, so clones start without a fade.
    engine::Tween fade_;
};

}  // namespace game
