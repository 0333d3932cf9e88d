#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace game {

// A shine that runs along a slider's filled part and starts over 100 past its end.
class SliderShowEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> mSlider_;
    float mSpeed_ = 10;
    float mBegibPosX = 0;
    float mSliderLenth_ = 0;
    engine::Ref<engine::RectTransform> mCurRectTran_;

    static void Reflect(engine::TypeBuilder<SliderShowEffect>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
