/*
 * Fills the device card of the save dialog from the live player model and fires the warning event
 * when its button is tapped. InitData copies progress, currencies and plane counts into a
 * SaveCardValues, which FillCard writes to this component; without a model the card is left as it
 * was.
 */
#include "screens/menu/Device_DataSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DateFormat.h"
#include "screens/menu/SaveCardValues.h"
#include "screens/menu/SaveWarningEvents.h"
#include "ui/RefreshGroups.h"

namespace game {

void Device_DataSAComponent::Start() {
    Device_DataSAComponent_Generated::Start();
    if (Btn_Selected) {
        Btn_Selected->onClick().AddListener([] { SaveWarningEvents::Fire(RefreshGroups::kShowSaveWarning, "d"); });
    }
}

void Device_DataSAComponent::InitData(const RespLogin* /*loginData*/) {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    SaveCardValues v;
    v.rankLevel = model->mRankLevel_;
    v.stageIndex = model->mAchieveStage_;
    v.wave = model->mAchieveWave_;
    if (const StageData* stage = model->GetStageData(model->mAchieveStage_))
        v.difficulty = static_cast<int>(stage->mStageDf_);
    v.gold = model->GoldCount();
    v.diamond = model->DiamondCount();
    for (const auto& [index, plane] : model->GetAllPlaneDataDic()) {
        ++v.planes;
        // Plane 0 counts as owned even when its entry is null or unmarked. Planes 0, 3 (got) and 5
        // (not got) give 2 owned of 3.
        if (index == 0 || (plane && plane->mGotTag_)) ++v.ownedPlanes;
    }
    // The time is the moment of filling, not a stored save time.
    v.time = engine::DateFormat::Format(engine::Clock::LocalNow(), "dd/MM/yyyy HH:mm");
    v.FillCard(*this);
}

void Device_DataSAComponent::Reflect(engine::TypeBuilder<Device_DataSAComponent>&) {}

ENGINE_REGISTER_TYPE(Device_DataSAComponent);

}  // namespace game
