/*
 * Shows an optional prefab and goes on to the next tutorial step by a timer, by a tap, or by
 * whichever of the two comes first. OnBeginTutor starts both ways on, and a touch delay puts off
 * ListenForTap. Both end in UI_TutorManager::Advance. OnEndTutor stops what is still pending, so
 * that a leftover timer cannot skip a later step.
 */
#include "ui/tutorial/UI_TutorShowTips.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/tutorial/UI_TutorClick.h"
#include "ui/tutorial/UI_TutorLayer.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/tutorial/UI_TutorShowObject.h"

namespace game {

void UI_TutorShowTips::OnBeginTutor(UI_TutorLayer* l) {
    if (PrefabShowObject_ && l) {
        engine::GameObject* shown = engine::Object::Instantiate(PrefabShowObject_, l->transform(), false);
        shown->transform()->SetAsLastSibling();
        ShowObject_ = shown;
        UI_TutorShowObject::RunEnterActions(shown);
    }
    // Zero or less means no timer. With 3 here and a touch delay of 1, taps count from 1 s on and
    // the timer moves on at 3 s.
    if (AutoGoNextTutorTime > 0)
        RunningSequence_ = engine::Tweens::DelayedCall(AutoGoNextTutorTime, &UI_TutorManager::Advance);
    if (!CanTouchGoNextTutor) return;
    if (TouchGoNextTutorDelayTime <= 0)
        ListenForTap(l);
    else
        touchTimer_ = engine::Tweens::DelayedCall(TouchGoNextTutorDelayTime, [this, l] { ListenForTap(l); });
}

void UI_TutorShowTips::ListenForTap(UI_TutorLayer* l) {
    if (!l || !l->MaskLayer_) return;
    // The previous step's detector may still be there until the end of its frame, fired and on its way out.
    engine::GameObject* overlay = l->MaskLayer_->gameObject();
    // When one tips step follows another, the tap that ended the first begins the second while the
    // old detector still sits on the overlay. Reusing it would leave the new step deaf to taps, so
    // a second one is added.
    UI_TutorClick* click = nullptr;
    for (UI_TutorClick* c : overlay->GetComponents<UI_TutorClick>())
        if (!c->IsBeingDestroyed() && !c->mEventUsed) click = c;
    if (!click) click = overlay->AddComponent<UI_TutorClick>();
    ControlObject_ = click;
    CallBack_ = click->OnClick.Add(&UI_TutorManager::Advance);
}

void UI_TutorShowTips::OnEndTutor(UI_TutorLayer* /*l*/) {
    if (ShowObject_) {
        if (prefabShowObjectAutoDestory_)
            engine::Object::Destroy(ShowObject_);
        else
            UI_TutorShowObject::RunOutActions(ShowObject_.get());
    }
    ShowObject_ = nullptr;
    if (RunningSequence_) RunningSequence_.Kill(false);
    // The delayed call holds this step and the layer, so it must not fire after the end.
    if (touchTimer_) touchTimer_.Kill(false);
    if (ControlObject_) engine::Object::Destroy(ControlObject_);
    ControlObject_ = nullptr;
}

bool UI_TutorShowTips::IsStalled() const {
    if (AutoGoNextTutorTime > 0 || touchTimer_) return false;
    // Without a timer only a live, unfired tap detector can advance the step.
    return !CanTouchGoNextTutor || !ControlObject_ || ControlObject_->IsBeingDestroyed() || ControlObject_->mEventUsed;
}

void UI_TutorShowTips::Reflect(engine::TypeBuilder<UI_TutorShowTips>& t) {
    t.Field("AutoGoNextTutorTime", &UI_TutorShowTips::AutoGoNextTutorTime);
    t.Field("CanTouchGoNextTutor", &UI_TutorShowTips::CanTouchGoNextTutor);
    t.Field("TouchGoNextTutorDelayTime", &UI_TutorShowTips::TouchGoNextTutorDelayTime);
    t.Field("PrefabShowObject_", &UI_TutorShowTips::PrefabShowObject_);
    t.Field("prefabShowObjectAutoDestory_", &UI_TutorShowTips::prefabShowObjectAutoDestory_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorShowTips)

}  // namespace game
