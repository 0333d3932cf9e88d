#pragma once

#include "ui_holders/PB_Bg_Reward_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>

namespace game {

class BaseItemData;
class PvpBattlePass;

// One level of the win-count pass: its free and token rewards, each locked, claimable or taken. The pass window
// makes the claims; the row shows them.
class PB_Bg_Reward_ItemSAComponent : public PB_Bg_Reward_ItemSAComponent_Generated {
public:
    static constexpr float kParticleScale = 90;

    std::shared_ptr<BaseItemData> mNormalItemData, mTokenItemData;
    int mIndex = 0;
    bool mActive = false;
    engine::Ref<engine::GameObject> mTokenParticle;
    // The window's claims of this level's rewards.
    std::function<void(int level)> onClaimFree, onClaimToken;

    void InitWithData(const PvpBattlePass& level, int index, bool active);
    void RefreshState();
    // The glow goes back to its pool; the window calls it before the rows go, as a glow inside a row being
    // destroyed is destroyed with it.
    void ReturnTokenParticle();
    static void Reflect(engine::TypeBuilder<PB_Bg_Reward_ItemSAComponent>& t);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
