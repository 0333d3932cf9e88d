#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "ui/extenders/UI_RayIgnore.h"

namespace game {

// Root of the tutorial layer: the darkening overlay and its touch filter.
class UI_TutorLayer : public engine::Behaviour {
public:
    engine::Ref<engine::Image> MaskLayer_;
    UI_RayIgnore* UI_RayIgnore_() const { return rayIgnore_.get(); }

    static void Reflect(engine::TypeBuilder<UI_TutorLayer>& t);

protected:
    void Awake() override;

private:
    engine::Ref<UI_RayIgnore> rayIgnore_;
};

}  // namespace game
