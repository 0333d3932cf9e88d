/*
 * Declares a step that does nothing but wait, with the delay as saved data and the timer as state
 * between begin and end.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <memory>
#include <string>

namespace game {

class UI_TutorDelayTime : public UI_TutorAtomBaseData {
public:
    float DelayTime_ = 0.5f;

    void OnBeginTutor(UI_TutorLayer* l) override;
    void OnEndTutor(UI_TutorLayer* l) override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorDelayTime>(); }
    static std::string GetShowInMenuName() { return "延迟"; }
    // Editor field check: false with the message for a negative time.
    static bool TimeCheck(float value, std::string& message) {
        // Zero passes the check.
        return NonNegativeTime(value, message, "延迟时间不能为负数!");
    }
    static void Reflect(engine::TypeBuilder<UI_TutorDelayTime>& t);

private:
    // Left out of Reflect, so a clone starts without the original's running timer.
    engine::Tween timer_;
};

}  // namespace game
