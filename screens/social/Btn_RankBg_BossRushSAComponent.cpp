/*
 * Registers this rank row type with the engine, giving engine::Behaviour as its reflected base.
 */
#include "screens/social/Btn_RankBg_BossRushSAComponent.h"

namespace game {

void Btn_RankBg_BossRushSAComponent::Reflect(engine::TypeBuilder<Btn_RankBg_BossRushSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_RankBg_BossRushSAComponent);

}  // namespace game
