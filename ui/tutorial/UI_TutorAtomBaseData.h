#pragma once

#include "platform/engine/TypeRegistry.h"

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
    // A copy through the reflected fields (those declared OnClone::KeepDefault start at their defaults).
    std::unique_ptr<UI_TutorAtomBaseData> Clone() const {
        return engine::Polymorphic<UI_TutorAtomBaseData>::Clone(*this);
    }
    // The registered kind name, written as "$type".
    std::string TypeName() const { return std::string(engine::Polymorphic<UI_TutorAtomBaseData>::NameOf(*this)); }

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

}  // namespace game
