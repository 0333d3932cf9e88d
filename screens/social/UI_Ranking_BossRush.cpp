/*
 * Turns on the war-zone label when the window starts, and registers the type with the engine.
 */
#include "screens/social/UI_Ranking_BossRush.h"

#include "screens/social/RankBoardView.h"

namespace game {

void UI_Ranking_BossRush::Init() {
    RankBoardView::ShowWarZone(Text_WarZone, true);
}

void UI_Ranking_BossRush::Reflect(engine::TypeBuilder<UI_Ranking_BossRush>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Ranking_BossRush);

}  // namespace game
