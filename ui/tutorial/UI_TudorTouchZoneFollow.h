#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/tutorial/UI_TutorLayer.h"

#include <array>
#include <functional>

namespace game {

// Keeps a touch step's hole, pointer and touch zone on a control that moves.
class UI_TudorTouchZoneFollow : public engine::Behaviour {
public:
    // The control's screen rectangle and the hole's place, as seen through the window canvas's camera.
    struct Zone {
        float left = 0, right = 0, top = 0, bottom = 0;
        engine::Vector3 centre;  // x, y on screen; z the depth of the bottom-left corner
    };
    static Zone ComputeZone(engine::RectTransform* control, engine::Camera* camera);
    // Puts `mask` on the zone's centre: in the layer root's rectangle when it has one, else in the world.
    static void PlaceMask(engine::Transform* mask, engine::Transform* layerRoot, const Zone& zone);

    engine::Ref<UI_TutorLayer> mUI_TutorLayer_;
    engine::Ref<engine::RectTransform> mDestControlRT_;
    engine::Ref<engine::Canvas> mWorldCanvas_;
    std::array<engine::Vector3, 4> fourCorners{};
    engine::Ref<engine::RectTransform> mUI_TutorLayerRT_;
    engine::Ref<engine::GameObject> mShowObject_;
    float mSetIgnoreZoneDelayTime_ = 0;
    std::function<void()> mAfterIgnoreZoneTimeAction_;
    float mTimer_ = 0;
    bool mWillDelayCallAction_ = false;

    void Init(UI_TutorLayer* l, engine::RectTransform* rt, engine::Canvas* wc, engine::GameObject* so, float dt,
              std::function<void()> ac);

protected:
    void Update() override;
};

}  // namespace game
