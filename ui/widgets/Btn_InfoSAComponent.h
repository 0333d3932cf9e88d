#pragma once

#include "ui_holders/Btn_InfoSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace game {

// An info button whose click does nothing.
class Btn_InfoSAComponent : public Btn_InfoSAComponent_Generated {
public:
    engine::Ref<engine::Button> SrcType;

    static void Reflect(engine::TypeBuilder<Btn_InfoSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
