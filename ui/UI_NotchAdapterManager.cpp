/*
 * Holds the offset and the callback that tells whether a notch is present. One Init measures the
 * offset on a canvas, the other takes it ready-made, and both store the callback that
 * IsNotchEnable later runs.
 */
#include "ui/UI_NotchAdapterManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace game {

void UI_NotchAdapterManager::Init(engine::Canvas* canvas, int notchHeight, std::function<bool()> check) {
    // With no callback, a negative answer or a null canvas, the previous offset is kept.
    if (check && check() && canvas) {
        // On a screen 2400 pixels high the floor is 96: a reported 80 becomes 96, a reported 120
        // stays.
        float h = std::max(static_cast<float>(notchHeight), 0.04f * static_cast<float>(engine::Screen::height()));
        auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform());
        engine::Vector2 bottom, top;
        if (rt) {
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {0, 0}, canvas->worldCamera(), bottom);
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {0, h}, canvas->worldCamera(), top);
            // The difference of two converted points cancels the canvas origin: -912 minus -960
            // gives 48.
            mNotchAdaptY_ = top.y - bottom.y;
        }
    }
    // The move comes last because check is still called above.
    mCheckNotchCallBack_ = std::move(check);
}

void UI_NotchAdapterManager::Init(float offset, std::function<bool()> check) {
    mNotchAdaptY_ = offset;
    mCheckNotchCallBack_ = std::move(check);
}

// The callback runs anew on every call, so the answer can change; without one, each call logs an
// error and counts as no notch.
bool UI_NotchAdapterManager::IsNotchEnable() const {
    if (!mCheckNotchCallBack_) {
        engine::Log::Error("UI_NotchAdapterManager Not Set The CheckNotchCallBack!");
        return false;
    }
    return mCheckNotchCallBack_();
}

ENGINE_REGISTER_TYPE(UI_NotchAdapterManager);

}  // namespace game
