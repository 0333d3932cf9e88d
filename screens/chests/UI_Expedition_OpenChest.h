#pragma once

#include "ui_holders/UI_Expedition_OpenChest_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// The chest at the end of an expedition: its rewards by the chosen difficulty, the gold by the idle-gold rate.
class UI_Expedition_OpenChest : public UI_Expedition_OpenChest_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_OpenChest;

    std::vector<std::shared_ptr<BaseItemData>> mRewards;

    void Init() override;
    // The rewards of a difficulty's chest as they are granted.
    static std::vector<std::shared_ptr<BaseItemData>> RewardsOf(int difficulty);

    static void Reflect(engine::TypeBuilder<UI_Expedition_OpenChest>& t) { t.Base<UI_WindowBase>(); }

private:
    static engine::Routine ShowRewards(UI_Expedition_OpenChest* self);
};

}  // namespace game
