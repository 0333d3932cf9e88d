/*
 * Declares the tips step: its timing and prefab settings, the objects and timers of one run, and
 * the editor checks for them.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"
#include "ui/tutorial/UI_TutorClick.h"

#include <memory>
#include <string>

namespace game {

class UI_TutorShowTips : public UI_TutorAtomBaseData {
public:
    float AutoGoNextTutorTime = 0.5f;
    bool CanTouchGoNextTutor = true;
    // Seconds before taps count; at zero or below the step listens from its start.
    float TouchGoNextTutorDelayTime = 0;
    engine::Ref<engine::GameObject> PrefabShowObject_;
    // When false, the shown object plays its exit actions at the end and is not destroyed by this
    // step.
    bool prefabShowObjectAutoDestory_ = true;

    // Runtime.
    engine::Ref<engine::GameObject> ShowObject_;
    engine::Ref<UI_TutorClick> ControlObject_;
    engine::Event<>::Id CallBack_ = 0;
    engine::Tween RunningSequence_;

    void OnBeginTutor(UI_TutorLayer* l) override;
    void OnEndTutor(UI_TutorLayer* l) override;
    bool IsStalled() const override;
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorShowTips>(); }
    static std::string GetShowInMenuName() { return "教学纯展示"; }
    static bool TimeCheck(float value, std::string& message) {
        return NonNegativeTime(value, message, "时间不能为负数!");
    }
    // The destroy option matters only when a prefab is set.
    bool ShowPrefabShowObjectAutoDestory() const { return static_cast<bool>(PrefabShowObject_); }
    bool IsCanTouchGoNextTutor() const { return CanTouchGoNextTutor; }
    static void Reflect(engine::TypeBuilder<UI_TutorShowTips>& t);

private:
    void ListenForTap(UI_TutorLayer* l);
    engine::Tween touchTimer_;
};

}  // namespace game
