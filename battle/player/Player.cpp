#include "battle/player/Player.h"

#include "battle/player/Plantom.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <exception>

namespace game {

Player::Player() = default;
Player::~Player() = default;

void Player::SetControlMode(ControlMode mode) {
    mControlMode_ = mode;
}
int Player::GetPlayerBaseAttackValue() const {
    return mPlayerBaseAttackValue_;
}
int Player::GetHp() const {
    return mHp();
}
int Player::GetMaxHp() const {
    return mMaxHp();
}
const HonorRoadEventData* Player::GetHonorRoadEventDataByEventType(int type) const {
    return GetHonorRoadEvent(static_cast<HonorRoadEventType>(type));
}
bool Player::IsInitDone() const {
    return mInitDone_;
}
void Player::SetPlayerCanControl(bool canControl) {
    mIsPlayerCanControl_ = canControl;
}
void Player::SetIgnoreControlTimeScale(bool ignore) {
    mIgnoreControlTimeScale_ = ignore;
}
void Player::ChangePlaneData(PlayerPlaneData& /*data*/) {}

namespace {

// Plane rows of the second container: column 0 is the model key; weapon rows: column 1 the start-level group.
constexpr int kPlaneTable = 1;
constexpr int kPlaneModelColumn = 0;
constexpr int kWeaponTable = 3;
constexpr int kWeaponStartGroupColumn = 1;

std::string VornString(const GameDataContainer& vorn, int table, int row, int column) {
    try {
        return std::string(vorn.GetGameDataString(table, row, column));
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player phantom copy: table {} row {} column {}: {}", table, row, column, e.what());
        return {};
    }
}

}  // namespace

Plantom* Player::CreatePlantom(engine::GameObject* followObj, float atkRatio) {
    GameManager* gm = Controller();
    GameRunningData* rd = RunningData();
    const auto vorn = gm ? gm->GetVornEditorData() : engine::Ref<GameDataContainer>();
    const auto plane = rd ? rd->GetPlayerPlaneData() : nullptr;
    const auto weapon = rd ? rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon) : nullptr;
    if (!vorn || !plane || !weapon) return nullptr;
    const std::string model = VornString(*vorn, kPlaneTable, plane->mDataIndex_, kPlaneModelColumn);
    const std::string group = VornString(*vorn, kWeaponTable, weapon->mDataIndex_, kWeaponStartGroupColumn);
    if (model.empty() || group.empty()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("Plantom");
    auto* copy = go->AddComponent<Plantom>();
    copy->Init(followObj, model, group, mMainEmitterGroup_.get());
    copy->SetAttackRatio(atkRatio);
    go->SetTag("PlayerEmitterGroup");
    return copy;
}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<BattleObject>();
    t.Field("mPlayerBaseAttackValue_", &Player::mPlayerBaseAttackValue_);
    t.Field("mHpBar_", &Player::mHpBar_);
    ReflectControlAndDamage(t);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Player)
