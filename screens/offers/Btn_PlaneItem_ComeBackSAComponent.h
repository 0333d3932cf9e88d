/*
 * Declares the toggle button that stands for one plane and tells its owner, through a callback,
 * which plane was chosen.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>

namespace game {

class PlayerPlaneData;

// A plane button of the plane gift.
class Btn_PlaneItem_ComeBackSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData;
    // Receives the plane's mDataIndex_; it may be empty, and then nothing is reported.
    std::function<void(int)> selectedAction;

    void InitWithData(const std::shared_ptr<PlayerPlaneData>& plane, std::function<void(int)> action);
    static void Reflect(engine::TypeBuilder<Btn_PlaneItem_ComeBackSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
