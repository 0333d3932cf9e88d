#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/actions/ActionSequence.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"
#include "ui/tutorial/UI_TutorClick.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

// Points at one control of an open window, lets only it be touched and goes on when it is used.
class UI_TutorTouchUIObjet : public UI_TutorAtomBaseData {
public:
    enum class ControlFindType : std::int32_t { eName = 0, ePath = 1 };

    int touchInvaildCount = 0;
    engine::Ref<engine::Button> mBtnCom_;
    std::string WindowName_;
    ControlFindType mControlFindType_ = ControlFindType::eName;
    std::string ControlName_;
    std::string ControlPath_;
    std::string LayerName_;
    engine::Ref<engine::Sprite> MaskImage_;
    engine::Image::Type MaskImageType_ = engine::Image::Type::Simple;
    float mDelayTouchVaildTime_ = 0;
    ActionSequence MaskImageEnterAction_;
    ActionSequence MaskImageOutAction_;
    engine::Ref<engine::GameObject> prefabShowObject_;
    bool prefabShowObjectAutoDestory_ = true;
    bool mEnableMaskObjectAlwaysFollowControl_ = false;
    // Runtime.
    engine::Ref<engine::Image> mPreAddMaskableGraphics_;
    int CallBack_ = 0;
    engine::Ref<UI_TutorClick> ControlObject_;
    engine::Ref<engine::GameObject> MaskObject_;
    engine::Ref<engine::GameObject> ShowObject_;

    void OnBeginTutor(UI_TutorLayer* l) override;
    void OnEndTutor(UI_TutorLayer* l) override;
    // Waiting for the window or the control; retried every frame.
    bool IsStalled() const override { return !found_; }
    void RetryWhileStalled(UI_TutorLayer* l) override { found_ = Setup(l); }
    void DoGoNextTutor();

    // The first problem of the editor fields ("" when none).
    std::string CheckMember() const;
    bool IsShowCheckInfo() const { return !CheckMember().empty(); }
    static std::unique_ptr<UI_TutorAtomBaseData> Create() { return std::make_unique<UI_TutorTouchUIObjet>(); }
    static std::string GetShowInMenuName() { return "点击UI控件"; }
    static void Reflect(engine::TypeBuilder<UI_TutorTouchUIObjet>& t);

protected:
    // The hooks a game's own touch kind changes: how the control is found, a missing control skipping the step
    // (else the step waits for it), the pager's action once the zone opens, a tap without a button ending the
    // step one frame later.
    virtual engine::Transform* FindControl(engine::GameObject* window) const;
    virtual bool SkipWhenControlMissing() const { return false; }
    virtual std::function<void()> PageViewAction(float left, float bottom, float width, float height) const {
        (void)left, (void)bottom, (void)width, (void)height;
        return nullptr;
    }
    virtual bool EndOneFrameAfterTap() const { return false; }

private:
    bool Setup(UI_TutorLayer* l);
    bool found_ = true;
};

}  // namespace game
