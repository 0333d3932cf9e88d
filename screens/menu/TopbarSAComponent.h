#pragma once

#include "ui_holders/TopbarSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/PaymentListener.h"
#include "ui/RefreshGroups.h"

#include <string>

namespace game {

class HVPageView;

// The main menu's top bar: the player card opens the player's own profile, "+" the stamina offer and the shop's
// gold or gem packs; the counters hold back amounts still flying in; once a second stamina comes back over time
// and its countdown shows. It also turns the menu's pager for RefreshGroups::kTopbar_SkipToPage.
class TopbarSAComponent : public TopbarSAComponent_Generated {
public:
    std::string mRankLvStr;
    float timeInterval = 0.9f;

    void RefreshRankInfo();
    void RefreshTopInfo();
    void RefreshAvatar(const std::string& source);
    void CheckMedalInfo();
    void ChangeGoldOrDiamond(const std::string& args);
    void SkipToPage(const std::string& page);
    void OpenPlayerInfo();
    void OpenBuyEnergy();
    void OpenShopAt(const std::string& section);
    // The per-frame step: a stamina pass once `timeInterval` passes a second.
    void Tick(float deltaTime);

    static void Reflect(engine::TypeBuilder<TopbarSAComponent>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
    void StaminaPass();
    void ReadProfile();
    HVPageView* PageView() const;
    engine::GameObject* MainMenu() const;
};

}  // namespace game
