/*
 * A row component that draws one exchange entry and redraws it on refresh events.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

class WorldBossItemData;

// One exchange row of the world-boss panel.
class Redeem_ItemSAComponent : public engine::Behaviour {
public:
    // Not owned: it must stay valid for as long as the row can refresh. Null until Init.
    WorldBossItemData* mWbData_ = nullptr;
    int mIndex_ = 0;
    std::string mRedeemedStr_;
    engine::Ref<engine::GameObject> mItem;

    void Init(WorldBossItemData* entry, int index);
    void RefreshUI();
    static void Reflect(engine::TypeBuilder<Redeem_ItemSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
