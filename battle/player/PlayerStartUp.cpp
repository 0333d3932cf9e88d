#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"

namespace game {

void Player::Awake() {
    BattleObject::Awake();
    mCurTransform_ = transform();
    RegisterToGameManager();
}

void Player::RegisterToGameManager() {
    if (GameManager* gm = Controller()) gm->mPlayer_ = engine::Ref<IPlayer>(this);
}

// The start-up sequence runs at the plane's first frame, in this order.
void Player::Start() {
    GameManager* gm = Controller();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    if (!gm || !rd) return;
    mGameManager_ = gm;
    const StageData* stage = rd->GetCurrentStageData();
    _isWorldBoss = stage && stage->mActivityType_ == GameManager::ActivityType::eWorldBoss;
    if (!_isWorldBoss) {
        LoadPlayerModel();
        InitPlayerEmitter();
        InitWingman();
    }
    ApplyHonorRoadEventsAtStart();
    InitPlayerBaseData();
    InitArmorEffectObject();
    InitReduceHurtValues();
    mControlMode_ = static_cast<ControlMode>(gm->mPlayerControlMode_);
    mDestPos_ = transform()->position();
    RefreshPlayerData(true, true);
    mVibrate_ = rd->mVibrateTag_;
    // A battle starts with the weapons silent until the battle flow resumes them.
    SetEmitterPause(true);
    if (_isWorldBoss)
        InitWorldBossPlanes();
    else
        InitEquipmentSkills();
    RegisterControlEvents();
    mInitDone_ = true;
}

void Player::ApplyHonorRoadEventsAtStart() {
    GameManager* gm = Controller();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    const StageData* stage = rd ? rd->GetCurrentStageData() : nullptr;
    if (!stage || gm->mGameModeType_ != GameManager::GameModeType::eHonorRoadMode) return;
    for (const auto& tuple : stage->mHREventDataTupleList_) {
        const auto type = static_cast<HonorRoadEventType>(std::get<0>(tuple));
        if (const HonorRoadEventData* record = rd->GetHonorRoadEventData(type))
            mAllHonorRoadEventTypeData_[type] = *record;
    }
    if (GetHonorRoadEvent(HonorRoadEventType::eDodgeRate))
        mDodgeChanceVal_ += static_cast<float>(HonorRoadSignedPercent(HonorRoadEventType::eDodgeRate)) * 0.01f;
}

}  // namespace game
