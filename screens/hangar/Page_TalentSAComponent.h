#pragma once

#include "ui_holders/Page_TalentSAComponent_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "ui/BackKeyEntry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TalentSkill;
class Talent_ItemSAComponent;
enum class TalentType : std::int32_t;

// The main menu's talent page: the nine talents and the one upgrade button of the ladder. A press draws the
// talent, the roulette reveals it, and when that closes the page pays, raises it and flies its badge in.
class Page_TalentSAComponent : public Page_TalentSAComponent_Generated {
public:
    static constexpr int kLandingSound = 41;
    static constexpr float kPopUpTime = 0.3f;

    std::vector<engine::Ref<Talent_ItemSAComponent>> mTanlentItemList;
    std::vector<engine::Ref<engine::Image>> Talent_Desc_List;
    std::string levelStr;
    std::string itemLvStr;
    engine::Vector3 ActItemOriginPos;
    bool popActOver = true;
    int resultIndex = -1;

    void BackgroundClick();
    void CheckUpgrade();
    void CostValueChange();
    void RefreshPage();
    void ShowTalentPopDes(int index);
    // The description panel of a talent: 0 the left one, 1 the right one.
    static int PanelOf(int index);

    static void Reflect(engine::TypeBuilder<Page_TalentSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BackKeyEntry backKey_;
    void BuildCells();
    void OnUpgradePress();
    void Land(const std::shared_ptr<TalentSkill>& talent);
    engine::Routine UpgrandTalent();
    engine::Routine ReopenPopUps();
};

}  // namespace game
