#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/KindRegistry.h"

#include <memory>
#include <string>

namespace game {

class UI_TutorLayer;

// One step of a tutorial. A step does its work in OnBeginTutor, calls
// UI_TutorManager::GoNextTutor once when done, and undoes everything in OnEndTutor.
class UI_TutorAtomBaseData {
public:
    UI_TutorAtomBaseData() = default;
    virtual ~UI_TutorAtomBaseData() = default;
    UI_TutorAtomBaseData(const UI_TutorAtomBaseData&) = default;
    UI_TutorAtomBaseData& operator=(const UI_TutorAtomBaseData&) = default;
    UI_TutorAtomBaseData(UI_TutorAtomBaseData&&) = default;
    UI_TutorAtomBaseData& operator=(UI_TutorAtomBaseData&&) = default;

    virtual void OnBeginTutor(UI_TutorLayer* /*l*/) {}
    virtual void OnEndTutor(UI_TutorLayer* /*l*/) {}
    virtual std::unique_ptr<UI_TutorAtomBaseData> Clone() const { return std::make_unique<UI_TutorAtomBaseData>(); }
    virtual std::string TypeName() const { return "UI_TutorAtomBaseData"; }

    // A step that cannot go on by itself (its control is missing, it has no exit). The runner
    // calls RetryWhileStalled every frame and ends the tutorial after a bounded wait.
    virtual bool IsStalled() const { return false; }
    virtual void RetryWhileStalled(UI_TutorLayer* /*l*/) {}

    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorAtomBaseData>(); }
    static std::string GetShowInMenuName() { return "UI_TutorAtomBaseData"; }

protected:
    // Editor field checks of the step kinds: false for a negative time, with `text` as the message.
    static bool NonNegativeTime(float value, std::string& message, const char* text) {
        if (value >= 0) return true;
        message = text;
        return false;
    }

public:
    static void Reflect(engine::TypeBuilder<UI_TutorAtomBaseData>& /*t*/) {}
};

using TutorStepRegistry = KindRegistry<UI_TutorAtomBaseData>;

}  // namespace game

#define GAME_REGISTER_TUTOR_STEP(K) GAME_REGISTER_KIND(::game::TutorStepRegistry, K)
