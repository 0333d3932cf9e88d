#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

#include <vector>

namespace game {

// Shifts listed objects by one offset when it starts, once.
class UI_ChangePosition : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mGameOjectList_;
    engine::Vector2 mOffset_{0, 0};

    static void Reflect(engine::TypeBuilder<UI_ChangePosition>& t);

protected:
    void Start() override;
};

}  // namespace game
