/*
 * Guides the player to one control of a window and advances when it is used. OnBeginTutor runs
 * Setup, which finds the control, lays a mask image over it, opens the touch filter for its zone
 * and hooks its button or a tap detector. When Setup fails, found_ is false, so the step counts as
 * stalled and is tried again. The hook leads to UI_TutorManager::Advance, and OnEndTutor unhooks
 * the control, shuts the filter and clears up the added objects.
 */
#include "ui/tutorial/UI_TutorTouchUIObjet.h"

#include "framework/TransformExtension.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TudorTouchZoneFollow.h"
#include "ui/tutorial/UI_TutorLayer.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/tutorial/UI_TutorShowObject.h"

#include <sstream>

namespace game {

void UI_TutorTouchUIObjet::OnBeginTutor(UI_TutorLayer* l) {
    touchInvaildCount = 0;
    found_ = Setup(l);
}

engine::Transform* UI_TutorTouchUIObjet::FindControl(engine::GameObject* window) const {
    if (mControlFindType_ == ControlFindType::eName)
        return TransformExtension::GetChildByName(window->transform(), ControlName_, true);
    engine::Transform* t = window->transform();
    // The path is walked one level per part: "Panel/Icon" gives Panel, then its child Icon. A
    // missing part makes t null and ends the loop; an empty path gives the window itself.
    std::stringstream parts(ControlPath_);
    for (std::string part; t && std::getline(parts, part, '/');) t = TransformExtension::GetChildByName(t, part, false);
    return t;
}

bool UI_TutorTouchUIObjet::Setup(UI_TutorLayer* l) {
    UI_Manager* ui = UI_Manager::GetInstance();
    engine::GameObject* window = ui ? ui->GetWindow<engine::GameObject>(WindowName_, LayerName_) : nullptr;
    engine::Transform* control = window ? FindControl(window) : nullptr;
    auto* controlRT = dynamic_cast<engine::RectTransform*>(control);
    // Only a missing control can be skipped; without the window the step goes on waiting. True is
    // returned because Advance may already have ended this step, and the caller still writes
    // found_ afterwards.
    if (window && !controlRT && SkipWhenControlMissing()) {
        UI_TutorManager::Advance();
        return true;
    }
    // Nothing has been created up to here, so a failed try leaves no leftovers and can be repeated
    // every frame.
    if (!controlRT || !l) return false;

    if (!control->gameObject()->GetComponent<engine::Graphic>()) {
        auto* clear = control->gameObject()->AddComponent<engine::Image>();
        // Alpha 0 gives the control a Graphic without changing its look. It is remembered so that
        // OnEndTutor removes this one and never a Graphic the control came with.
        clear->SetColor(engine::Color(0, 0, 0, 0));
        mPreAddMaskableGraphics_ = clear;
    }
    engine::GameObject* mask = engine::GameObject::Create("TutorTouchMask", l->transform(), true);
    auto* maskImage = mask->AddComponent<engine::Image>();
    maskImage->SetSprite(MaskImage_);
    maskImage->SetType(MaskImageType_);
    // The mask lies over the control and must not take its taps.
    maskImage->SetRaycastTarget(false);
    maskImage->SetMaterial(engine::Resources::Load<engine::Material>("__UI__/__StencilWrite__"));
    mask->transform()->SetPosition(control->position());
    engine::Vector2 size = controlRT->rect().size();
    static_cast<engine::RectTransform*>(mask->transform())->SetSizeDelta(size);
    MaskObject_ = mask;

    engine::Canvas* canvas = window->GetComponent<engine::Canvas>();
    engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    UI_RayIgnore* filter = l->UI_RayIgnore_();
    std::function<void()> pageAction;
    if (camera) {
        auto zone = UI_TudorTouchZoneFollow::ComputeZone(controlRT, camera);
        UI_TudorTouchZoneFollow::PlaceMask(mask->transform(), l->transform(), zone);
        // PageViewAction takes width and height where the filter takes edges: a zone from 490 to
        // 590 across and 910 to 1010 up is passed as 490, 910, 100, 100.
        pageAction = PageViewAction(zone.left, zone.bottom, zone.right - zone.left, zone.top - zone.bottom);
        // In follow mode the follower added below gets the delay and the page action instead.
        if (!mEnableMaskObjectAlwaysFollowControl_ && filter)
            filter->SetNotIgnoreScreenZone(zone.left, zone.right, zone.top, zone.bottom, mDelayTouchVaildTime_,
                                           pageAction);
    } else if (filter) {
        // Without a camera the position is taken as the centre of the zone: at (300, 200) with a
        // size of 100 by 40 it spans 250 to 350 across and 180 to 220 up.
        engine::Vector3 p = control->position();
        filter->SetNotIgnoreScreenZone(p.x - size.x / 2, p.x + size.x / 2, p.y + size.y / 2, p.y - size.y / 2,
                                       mDelayTouchVaildTime_, nullptr);
    }
    // First sibling, so the mask is drawn before the overlay; the shown object goes last, on top.
    mask->transform()->SetAsFirstSibling();

    if (prefabShowObject_) {
        engine::GameObject* shown = engine::Object::Instantiate(prefabShowObject_, l->transform(), false);
        shown->transform()->SetPosition(mask->transform()->position());
        shown->transform()->SetAsLastSibling();
        ShowObject_ = shown;
        UI_TutorShowObject::RunEnterActions(shown);
    }
    // Comes after the prefab, as the follower is given the shown object too.
    if (camera && mEnableMaskObjectAlwaysFollowControl_)
        mask->AddComponent<UI_TudorTouchZoneFollow>()->Init(l, controlRT, canvas, ShowObject_.get(),
                                                            mDelayTouchVaildTime_, pageAction);
    if (MaskImageEnterAction_.getActionCount() > 0) MaskImageEnterAction_.Run(mask, nullptr);

    if (auto* button = control->gameObject()->GetComponent<engine::Button>()) {
        mBtnCom_ = button;
        CallBack_ = button->onClick().AddListener([this] { DoGoNextTutor(); });
    } else {
        auto* click = control->gameObject()->GetComponent<UI_TutorClick>();
        if (!click) click = control->gameObject()->AddComponent<UI_TutorClick>();
        ControlObject_ = click;
        if (EndOneFrameAfterTap()) {
            // This callback holds the detector, not the step, and checks that it still exists.
            click->OnClick.Add([click = engine::Ref<UI_TutorClick>(click)] {
                if (click) click->AdvanceTutorNextFrame();
            });
        } else {
            click->OnClick.Add([this] { DoGoNextTutor(); });
        }
    }
    return true;
}

void UI_TutorTouchUIObjet::DoGoNextTutor() {
    UI_TutorManager::Advance();
}

void UI_TutorTouchUIObjet::OnEndTutor(UI_TutorLayer* l) {
    if (mBtnCom_) mBtnCom_->onClick().RemoveListener(CallBack_);
    mBtnCom_ = nullptr;
    if (l && l->UI_RayIgnore_()) l->UI_RayIgnore_()->SetEnable(false);
    if (mPreAddMaskableGraphics_) engine::Object::Destroy(mPreAddMaskableGraphics_);
    mPreAddMaskableGraphics_ = nullptr;
    if (ShowObject_) {
        if (prefabShowObjectAutoDestory_)
            engine::Object::Destroy(ShowObject_);
        else
            UI_TutorShowObject::RunOutActions(ShowObject_.get());
    }
    ShowObject_ = nullptr;
    if (ControlObject_) engine::Object::Destroy(ControlObject_);
    ControlObject_ = nullptr;
    if (MaskObject_) {
        if (MaskImageOutAction_.getActionCount() == 0) {
            engine::Object::Destroy(MaskObject_);
        } else {
            engine::Sequence last = engine::Tweens::Sequence();
            // The callback has its own copy, since MaskObject_ is cleared below while the exit
            // action still plays.
            last.AppendCallback([mask = MaskObject_] { engine::Object::Destroy(mask); });
            MaskImageOutAction_.Run(MaskObject_.get(), &last);
        }
    }
    MaskObject_ = nullptr;
    // An ended step no longer counts as stalled.
    found_ = true;
}

std::string UI_TutorTouchUIObjet::CheckMember() const {
    if (WindowName_.empty()) return "窗体名称非法";
    if (ControlName_.empty()) return "控件名称非法";
    if (LayerName_.empty()) return "层名称非法";
    if (!MaskImage_) return "遮罩图片非法";
    return "";
}

void UI_TutorTouchUIObjet::Reflect(engine::TypeBuilder<UI_TutorTouchUIObjet>& t) {
    t.Field("WindowName_", &UI_TutorTouchUIObjet::WindowName_);
    // With KeepDefault a clone starts from the field's default instead of the source's value.
    t.Field("mControlFindType_", &UI_TutorTouchUIObjet::mControlFindType_, engine::OnClone::KeepDefault);
    t.Field("ControlName_", &UI_TutorTouchUIObjet::ControlName_);
    t.Field("ControlPath_", &UI_TutorTouchUIObjet::ControlPath_, engine::OnClone::KeepDefault);
    t.Field("LayerName_", &UI_TutorTouchUIObjet::LayerName_);
    t.Field("MaskImage_", &UI_TutorTouchUIObjet::MaskImage_);
    t.Field("MaskImageType_", &UI_TutorTouchUIObjet::MaskImageType_, engine::OnClone::KeepDefault);
    t.Field("mDelayTouchVaildTime_", &UI_TutorTouchUIObjet::mDelayTouchVaildTime_, engine::OnClone::KeepDefault);
    t.Field("MaskImageEnterAction_", &UI_TutorTouchUIObjet::MaskImageEnterAction_);
    t.Field("MaskImageOutAction_", &UI_TutorTouchUIObjet::MaskImageOutAction_);
    t.Field("prefabShowObject_", &UI_TutorTouchUIObjet::prefabShowObject_);
    t.Field("prefabShowObjectAutoDestory_", &UI_TutorTouchUIObjet::prefabShowObjectAutoDestory_);
    t.Field("mEnableMaskObjectAlwaysFollowControl_", &UI_TutorTouchUIObjet::mEnableMaskObjectAlwaysFollowControl_,
            engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorTouchUIObjet)
using TouchFind = UI_TutorTouchUIObjet::ControlFindType;
ENGINE_REGISTER_ENUM_NAMES(TouchFind, {{"eName", TouchFind::eName}, {"ePath", TouchFind::ePath}});

}  // namespace game
