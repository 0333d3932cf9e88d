#pragma once

#include "ui_holders/UI_FormationCruise_Generated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BountyConfig;
class BountyMissionRuntime;
class GameManager;

// The bounty board: every current mission as a card, finished first, then running, then waiting, each group by
// quality; the sent count, the refresh of all waiting missions (free a few times a day, then for diamonds), the
// rule panel, and the plane-choice and stop panels that the cards drive.
class UI_FormationCruise : public UI_FormationCruise_Generated {
public:
    enum class MissionState { eWaiting, eRunning, eFinished };

    std::vector<BountyMissionRuntime*> mFinishMissionList_, mRunningMissionList_, mUnrunningMissionList_;
    std::vector<engine::Ref<engine::GameObject>> mMissionItemList_;
    std::string Str_HadSendMission_;
    std::string Str_RefreshAllMissionByQualityHint_;
    std::string Str_NeedTime_;
    std::vector<engine::Ref<engine::GameObject>> mPlaneSlotsList_;
    std::vector<engine::Ref<engine::GameObject>> mPlaneItemList_;

    static MissionState StateOf(BountyMissionRuntime& mission, const BountyConfig* config, std::int64_t now);

    void Init() override;
    void BuildCards();
    void RefreshSentCount();
    void PrepareRefreshPanel();
    void RefreshFree();
    void RefreshPaid();
    void OnBackKey();

    static void Reflect(engine::TypeBuilder<UI_FormationCruise>& t);

private:
    void RefreshAll();
    void CloseWindow();

    GameManager* mGm_ = nullptr;
    bool mHintFormatRead_ = false;
    std::vector<engine::Ref<engine::GameObject>> mCardPool_;
};

}  // namespace game
