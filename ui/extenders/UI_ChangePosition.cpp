/*
 * Moves a list of objects by a fixed offset on start and registers the list and offset as data.
 */
#include "ui/extenders/UI_ChangePosition.h"

#include "platform/engine/Transform.h"

namespace game {

void UI_ChangePosition::Start() {
    for (const auto& go : mGameOjectList_) {
        if (!go) continue;
        engine::Transform* t = go->transform();
        engine::Vector3 p = t->localPosition();
        // Only x and y shift: (1, 2, 3) with offset (10, -5) becomes (11, -3, 3). An object listed
        // twice moves twice.
        t->SetLocalPosition({p.x + mOffset_.x, p.y + mOffset_.y, p.z});
    }
}

void UI_ChangePosition::Reflect(engine::TypeBuilder<UI_ChangePosition>& t) {
    t.Field("mGameOjectList_", &UI_ChangePosition::mGameOjectList_);
    t.Field("mOffset_", &UI_ChangePosition::mOffset_);
}

ENGINE_REGISTER_TYPE(UI_ChangePosition);

}  // namespace game
