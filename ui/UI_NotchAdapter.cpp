/*
 * Applies the notch offset to a list of rectangles. Awake fetches the shared manager, Start asks
 * it whether a notch is present, and DoAdapterLogic reads the offset once and changes each listed
 * rectangle in the way its entry selects. An offset set on the manager after Start has no effect
 * until DoAdapterLogic is called again.
 */
#include "ui/UI_NotchAdapter.h"

#include "platform/engine/Application.h"
#include "platform/engine/EnumNames.h"

namespace game {

void UI_NotchAdapter::Awake() {
    // Outside play mode mNAM stays null, so Start does nothing and a non-preview run falls back to
    // an offset of 0.
    if (engine::Application::isPlaying()) mNAM = UI_NotchAdapterManager::GetInstance();
}

void UI_NotchAdapter::Start() {
    if (engine::Application::isPlaying() && mNAM && mNAM->IsNotchEnable()) DoAdapterLogic(false);
}

// The three Minus modes work on the current value, so a second call subtracts again: with an
// offset of 60, y goes 100, 40, -20. The Set mode gives the same height however often it runs.
void UI_NotchAdapter::DoAdapterLogic(bool preview) {
    float a = preview ? mPreviewNotchHeight_ : (mNAM ? mNAM->mNotchAdaptY_ : 0.0f);
    for (const UI_NA_Data& d : mAdaptDatas_) {
        engine::RectTransform* rt = d.mRectTransform_.get();
        // An entry whose rectangle is unset or gone is skipped, and the rest are still adapted.
        if (!rt) continue;
        // There is no default branch, so a stored value outside the four modes leaves its
        // rectangle unchanged.
        switch (d.mAdapterType_) {
            case AdapterType::ePosY_Minus_AdaptY: {
                engine::Vector3 p = rt->localPosition();
                rt->SetLocalPosition(engine::Vector3(p.x, p.y - a, p.z));
                break;
            }
            case AdapterType::eOffsetMaxY_Minus_AdaptY: {
                engine::Vector2 o = rt->offsetMax();
                rt->SetOffsetMax(engine::Vector2(o.x, o.y - a));
                break;
            }
            case AdapterType::eSizeDeltaY_Set_AdaptY:
                // Only the height is replaced. An offset of 0 therefore sets it to 0, while in the
                // Minus modes 0 changes nothing.
                rt->SetSizeDelta(engine::Vector2(rt->sizeDelta().x, a));
                break;
            case AdapterType::eSizeDeltaY_Minus_AdaptY:
                rt->SetSizeDelta(engine::Vector2(rt->sizeDelta().x, rt->sizeDelta().y - a));
                break;
        }
    }
}

void UI_NotchAdapter::UI_NA_Data::Reflect(engine::TypeBuilder<UI_NA_Data>& t) {
    t.Field("mRectTransform_", &UI_NA_Data::mRectTransform_);
    t.Field("mAdapterType_", &UI_NA_Data::mAdapterType_);
}

void UI_NotchAdapter::Reflect(engine::TypeBuilder<UI_NotchAdapter>& t) {
    t.Field("mAdaptDatas_", &UI_NotchAdapter::mAdaptDatas_);
    t.Field("mPreviewNotchHeight_", &UI_NotchAdapter::mPreviewNotchHeight_);
}

ENGINE_REGISTER_TYPE(UI_NotchAdapter);
using NotchType = UI_NotchAdapter::AdapterType;
ENGINE_REGISTER_ENUM_NAMES(NotchType, {{"ePosY_Minus_AdaptY", NotchType::ePosY_Minus_AdaptY},
                                       {"eOffsetMaxY_Minus_AdaptY", NotchType::eOffsetMaxY_Minus_AdaptY},
                                       {"eSizeDeltaY_Set_AdaptY", NotchType::eSizeDeltaY_Set_AdaptY},
                                       {"eSizeDeltaY_Minus_AdaptY", NotchType::eSizeDeltaY_Minus_AdaptY}});

}  // namespace game
