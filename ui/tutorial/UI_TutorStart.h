/*
 * Declares the step that fades the tutorial overlay, with its settings and the two tweens of a
 * run, of which the wait follows the fade.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <memory>
#include <string>

namespace game {

class UI_TutorStart : public UI_TutorAtomBaseData {
public:
    float FadeInTime_ = 0.5f;
    bool KeepStartAlpha_ = false;
    float StartAlpha_ = 0;
    float EndAlpha_ = 0.8f;
    // Counted from the end of the fade, not from the start of the step.
    float GoNextTutorTime_ = 0;

    void OnBeginTutor(UI_TutorLayer* l) override;
    void OnEndTutor(UI_TutorLayer* l) override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorStart>(); }
    static std::string GetShowInMenuName() { return "遮挡层控制"; }
    // A negative value is refused without a message.
    static bool TimeCheck(float value, std::string& message) { return NonNegativeTime(value, message, ""); }
    // StartAlpha_ has no effect when the current alpha is kept.
    bool ShowStartAlpha() const { return !KeepStartAlpha_; }
    static void Reflect(engine::TypeBuilder<UI_TutorStart>& t);

private:
    engine::Tween fade_;
    engine::Tween timer_;
};

}  // namespace game
