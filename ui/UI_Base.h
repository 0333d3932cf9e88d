/*
 * Declares the base control, whose public fields hold the settings listed in Reflect next to state
 * filled in at run time. RunEnterAction and RunOutAction both lead into RunAction, which picks the
 * description by type.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// On every control that plays enter or exit actions or that generated code names.
class UI_Base : public engine::Behaviour {
public:
    enum class UIActionType : std::int32_t { eEnter = 0, eOut = 1, eEnumCount = 2 };

    // Called at the end of OnDestroy, after the refresh-event entries are gone; may be empty.
    std::function<void()> OnDestroyCallBack;
    bool generateMember_ = false;
    std::string componentName_;
    bool generateStandaloneComponent_ = false;
    std::string componentDescription_;
    // When true, Awake hides the object after capturing its positions.
    bool notActive_ = false;
    // Set by RunOwnAction while its sequence plays and emptied on completion; the same holds for
    // outAction_.
    engine::Tween enterAction_;
    engine::Tween outAction_;
    std::string enterActionDescription_;
    std::string outActionDescription_;
    engine::Vector3 m_initPosition;
    engine::Vector3 m_initLocalPosition;
    // Equals m_initLocalPosition when the transform is not a RectTransform.
    engine::Vector3 m_initAnchoredPosition3D;

    void RunEnterAction(bool recursionChildren) { RunAction(UIActionType::eEnter, recursionChildren); }
    void RunOutAction(bool recursionChildren) { RunAction(UIActionType::eOut, recursionChildren); }
    void RunAction(UIActionType type, bool recursionChildren);
    void ResetToInitPosition();

    // Editor checks: a description that names no registered action.
    bool IsEnterActionInvalid() const;
    bool IsOutActionInvalid() const;

    static void Reflect(engine::TypeBuilder<UI_Base>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Anything other than eEnter selects the exit description, eEnumCount included.
    const std::string& Description(UIActionType type) const {
        return type == UIActionType::eEnter ? enterActionDescription_ : outActionDescription_;
    }
    void RunOwnAction(UIActionType type);
};

}  // namespace game
