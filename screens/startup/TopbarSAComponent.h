#pragma once

#include "ui_holders/TopbarSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The main menu's top bar: the player card opens the player's own profile, "+" the stamina offer; the rank
// line follows "CheckOpen"; once a second stamina comes back over time and its countdown shows.
class TopbarSAComponent : public TopbarSAComponent_Generated {
public:
    std::string mRankLvStr;
    float timeInterval = 0.9f;

    void RefreshRankInfo();
    void OpenPlayerInfo();
    void OpenBuyEnergy();

    static void Reflect(engine::TypeBuilder<TopbarSAComponent>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void StaminaPass();
};

}  // namespace game
