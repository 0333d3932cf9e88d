#pragma once

#include "ui_holders/UI_Ranking_BossRush_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The boss-rush board's layout: no screen opens it; it shows only the war-zone label.
class UI_Ranking_BossRush : public UI_Ranking_BossRush_Generated {
public:
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Ranking_BossRush>& t);
};

}  // namespace game
