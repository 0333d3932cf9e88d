/*
 * Places its object once, in Start, by a name looked up in the live controller; without a name, a
 * controller or a match the object stays where it is.
 */
#include "controller/GMR_PositionFinder.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Transform.h"

ENGINE_REGISTER_TYPE(game::GMR_PositionFinder)

namespace game {

void GMR_PositionFinder::Reflect(engine::TypeBuilder<GMR_PositionFinder>& t) {
    t.Field("mFindName_", &GMR_PositionFinder::mFindName_).Field("mSetParent_", &GMR_PositionFinder::mSetParent_);
}

void GMR_PositionFinder::Start() {
    GameManager* gm = mFindName_.empty() ? nullptr : LiveGameManager();
    engine::GameObject* target = gm ? gm->GetRegisterGameObject(mFindName_) : nullptr;
    if (!target) return;
    if (mSetParent_) transform()->SetParent(target->transform());
    // Set after the parenting, so the position has the last word.
    transform()->SetPosition(target->transform()->position());
}

}  // namespace game
