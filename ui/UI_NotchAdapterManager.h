#pragma once

#include "framework/Singleton.h"
#include "platform/ui/Canvas.h"

#include <functional>

namespace game {

// The offset, in canvas units, by which controls near the top edge clear a screen notch.
class UI_NotchAdapterManager : public Singleton<UI_NotchAdapterManager> {
public:
    float mNotchAdaptY_ = 0;
    std::function<bool()> mCheckNotchCallBack_;

    // With a notch: h = max(SDK notch height, 4 % of the screen height) pixels, converted into `canvas` units.
    void Init(engine::Canvas* canvas, int notchHeight, std::function<bool()> check);
    void Init(float offset, std::function<bool()> check);
    void SetCheckNotchCallBack(std::function<bool()> check) { mCheckNotchCallBack_ = std::move(check); }
    void SetNotchAdaptValue(float v) { mNotchAdaptY_ = v; }
    float GetNotchAdaptValue() const { return mNotchAdaptY_; }
    bool IsNotchEnable() const;
};

}  // namespace game
