/*
 * Finds the control that a touch step points at and prepares the page view for the tap.
 * FindControl looks the control up by name, by path or by the name it was registered under, and
 * gives null when there is none. PageViewAction returns a function that limits the page view's
 * taps to a rectangle. The registrations at the end tie the step's fields and enum values to
 * names.
 */
#include "screens/modes/UI_TutorTouchUIObjetExtend.h"

#include "framework/TransformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"

#include <string_view>

namespace game {

engine::Transform* UI_TutorTouchUIObjetExtend::FindControl(engine::GameObject* window) const {
    switch (mControlFindType_) {
        case ControlFindType::eName:
            return TransformExtension::GetChildByName(window->transform(), ControlName_, true);
        case ControlFindType::ePath: {
            // One exact child name a level; an empty or missing part finds nothing.
            engine::Transform* t = window->transform();
            std::string_view rest = ControlPath_;
            // For "Panel/Button" the first pass finds Panel and leaves "Button"; the second finds
            // no slash, takes the whole rest and stops. "Panel/" leaves an empty rest and so gives
            // null.
            while (t) {
                const std::size_t cut = rest.find('/');
                const std::string part(rest.substr(0, cut));
                if (part.empty()) return nullptr;
                t = TransformExtension::GetChildByName(t, part, false);
                if (cut == std::string_view::npos) break;
                rest.remove_prefix(cut + 1);
            }
            return t;
        }
        case ControlFindType::eAssignByCode: {
            UI_TutorManager* m = UI_TutorManager::GetInstance();
            return m ? m->GetAssignTransform(ControlAssignName_) : nullptr;
        }
    }
    // Reached only when the field holds a number outside the enum.
    return nullptr;
}

std::function<void()> UI_TutorTouchUIObjetExtend::PageViewAction(float left, float bottom, float width,
                                                                 float height) const {
    // The four numbers are captured by value, so the function can run after this call has
    // returned. It writes static state, which stays set after the step.
    return [left, bottom, width, height] {
        HVPageView::sEnableTapAction_() = true;
        HVPageView::sTapControlRect_() = engine::Rect{left, bottom, width, height};
    };
}

void UI_TutorTouchUIObjetExtend::Reflect(engine::TypeBuilder<UI_TutorTouchUIObjetExtend>& t) {
    using E = UI_TutorTouchUIObjetExtend;
    t.Field("WindowName_", &E::WindowName_);
    t.Field("LayerName_", &E::LayerName_);
    t.Field("mControlFindType_", &E::mControlFindType_);
    t.Field("ControlName_", &E::ControlName_);
    t.Field("ControlPath_", &E::ControlPath_);
    t.Field("ControlAssignName_", &E::ControlAssignName_);
    t.Field("MaskImage_", &E::MaskImage_);
    t.Field("MaskImageType_", &E::MaskImageType_);
    t.Field("mDelayTouchVaildTime_", &E::mDelayTouchVaildTime_);
    t.Field("MaskImageEnterAction_", &E::MaskImageEnterAction_);
    t.Field("MaskImageOutAction_", &E::MaskImageOutAction_);
    // This name and the next differ from their members' names; the string is what the field is
    // registered under, so a renamed member should leave it alone.
    t.Field("ShowObjectTemplate_", &E::prefabShowObject_);
    t.Field("ShowObjectAutoDestroy_", &E::prefabShowObjectAutoDestory_);
    t.Field("mEnableMaskObjectAlwaysFollowControl_", &E::mEnableMaskObjectAlwaysFollowControl_);
}

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorTouchUIObjetExtend)
using ExtendFind = UI_TutorTouchUIObjetExtend::ControlFindType;
ENGINE_REGISTER_ENUM_NAMES(ExtendFind, {{"eName", ExtendFind::eName},
                                        {"ePath", ExtendFind::ePath},
                                        {"eAssignByCode", ExtendFind::eAssignByCode}});

}  // namespace game
