/*
 * Registers the stage row type with the engine and reflects engine::Behaviour as its base.
 */
#include "screens/social/Btn_RankBg_StageSAComponent.h"

namespace game {

void Btn_RankBg_StageSAComponent::Reflect(engine::TypeBuilder<Btn_RankBg_StageSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_RankBg_StageSAComponent);

}  // namespace game
