#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "ui/UI_NotchAdapterManager.h"

#include <cstdint>
#include <vector>

namespace game {

// Moves or shrinks listed rectangles by the notch offset, once, when it starts.
class UI_NotchAdapter : public engine::Behaviour {
public:
    enum class AdapterType : std::int32_t {
        ePosY_Minus_AdaptY = 0,
        eOffsetMaxY_Minus_AdaptY = 1,
        eSizeDeltaY_Set_AdaptY = 2,
        eSizeDeltaY_Minus_AdaptY = 3,
    };
    struct UI_NA_Data {
        engine::Ref<engine::RectTransform> mRectTransform_;
        AdapterType mAdapterType_ = AdapterType::ePosY_Minus_AdaptY;
        static void Reflect(engine::TypeBuilder<UI_NA_Data>& t);
    };

    std::vector<UI_NA_Data> mAdaptDatas_;
    engine::Ref<UI_NotchAdapterManager> mNAM;
    float mPreviewNotchHeight_ = 60;

    // The preview offset with `preview`, else the manager's.
    void DoAdapterLogic(bool preview);

    static void Reflect(engine::TypeBuilder<UI_NotchAdapter>& t);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
