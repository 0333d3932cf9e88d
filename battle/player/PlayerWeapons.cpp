/*
 * Builds the emitter groups the plane fires from, gives them their assets and switches them
 * between running, paused and frozen. InitPlayerEmitter makes the main group; the side group and
 * the skill groups are added later on request. Weapon groups find their asset path in the game
 * data row of the equipped weapon, stage-skill groups in fixed paths. Skill groups are kept in
 * mAttachedBulletEmitterGroupSaver_ under their kind, which prevents a second one of a kind and
 * lets the pause, freeze, reset and debuff loops reach them.
 */
#include "battle/player/BattleStageSkills.h"
#include "battle/player/Player.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/NormalBulletAsset.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using S = StageSkillType;

constexpr const char* kKnifeLightPath = "Emitters/SuperBladeGroup";
constexpr const char* kFinalLaserPath = "Emitters/SuperlaserGroup";
constexpr int kKnifeLightKey = 1030;
constexpr int kWeaponTable = 3;
// Columns of a weapon row of the second container's table 3: the main group of weapon-upgrade level L is in
// column L + 1, the side group of side-upgrade level L in column L + 3.
constexpr int kMainGroupColumn = 1;
constexpr int kSideGroupColumn = 3;

// Packaged resources of the stage-skill group indexes.
constexpr const char* kStageSkillGroupPaths[] = {
    "Emitters/PlayerMissileFireGroup",   "Emitters/PlayerMissileIceGroup",     "Emitters/PlayerMissileElectricGroup",
    "Emitters/PlayerMissilePoisonGroup", "Emitters/PlayerMissileExplodeGroup", "Emitters/PlayerRocketFireGroup",
    "Emitters/PlayerRocketIceGroup",     "Emitters/PlayerRocketElectricGroup", "Emitters/PlayerRocketPoisonGroup",
    "EmiterGroups/Chain_fire_G",         "EmiterGroups/Chain_ice_G",           "EmiterGroups/Chain_ele_G",
    "EmiterGroups/Chain_posion_G",
};

// Names of the kinds that attach groups, for the group objects' names.
struct KindName {
    S kind;
    const char* name;
};
// A kind missing here still works, as its number then goes into the object name. The table has to
// stand before the function KindName, which hides the struct of the same name from there on.
constexpr KindName kAttachingKindNames[] = {
    {S::eAddEmitterGroupMissileFire, "eAddEmitterGroupMissileFire"},
    {S::eAddEmitterGroupMissileIce, "eAddEmitterGroupMissileIce"},
    {S::eAddEmitterGroupMissileElectric, "eAddEmitterGroupMissileElectric"},
    {S::eAddEmitterGroupMissilePoison, "eAddEmitterGroupMissilePoison"},
    {S::eAddEmitterGroupMissileExplode, "eAddEmitterGroupMissileExplode"},
    {S::eFinalLaser, "eFinalLaser"},
    {S::eRocketFire, "eRocketFire"},
    {S::eRocketIce, "eRocketIce"},
    {S::eRocketEle, "eRocketEle"},
    {S::eRocketVen, "eRocketVen"},
    {S::eFireChain, "eFireChain"},
    {S::eIceChain, "eIceChain"},
    {S::eEleChain, "eEleChain"},
    {S::eVanChain, "eVanChain"},
    {S::eVariedArms, "eVariedArms"},
};

std::string KindName(S kind) {
    for (const auto& entry : kAttachingKindNames)
        if (entry.kind == kind) return entry.name;
    return std::to_string(static_cast<int>(kind));
}

BulletEmitterGroupAsset* LoadGroupAsset(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<BulletEmitterGroupAsset>(path).get();
}

template <class Fn>
void ForGroup(const engine::Ref<BulletEmitterGroup>& g, Fn&& fn) {
    if (BulletEmitterGroup* group = g.get()) fn(*group);
}

void SetObjectActive(const engine::Ref<BulletEmitterGroup>& g, bool active) {
    if (BulletEmitterGroup* group = g.get()) group->gameObject()->SetActive(active);
}

}  // namespace

// An improve value above 0 is appended to the base path: index 0 with improveV 2 gives
// Emitters/PlayerMissileFireGroup2, with improveV 0 the bare path. The list holds 13 paths, so
// index 13 or -1 gives an empty string, for which LoadGroupAsset returns null.
std::string Player::StageSkillGroupPath(int emitterGroupIndex, int improveV) {
    constexpr int count = static_cast<int>(std::size(kStageSkillGroupPaths));
    if (emitterGroupIndex < 0 || emitterGroupIndex >= count) return {};
    std::string path = kStageSkillGroupPaths[emitterGroupIndex];
    if (improveV > 0) path += std::to_string(improveV);
    return path;
}

// The object is a child of the plane at local zero, so it moves with the plane. The group has no
// asset yet; that is left to the caller.
BulletEmitterGroup* Player::CreateChildGroup(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    go->SetTag("PlayerEmitterGroup");
    go->SetLayer(gameObject()->layer());
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    return go->AddComponent<BulletEmitterGroup>();
}

// The asset must be set before the emitters are created from it, and the tags come last because
// they go on the emitters that call has made. Also used on a group that already exists, when an
// upgrade swaps its asset.
void Player::GiveGroupAsset(BulletEmitterGroup& group, BulletEmitterGroupAsset* asset) {
    group.mBulletEmitterGroupAsset_ = asset;
    group.CreateBulletEmitterFromBulletEmitterGroupAsset();
    for (const auto& emitter : group.mBulletEmitterObjects_)
        if (emitter) emitter->gameObject()->SetTag("PlayerEmitter");
}

// Returns null without running data, an equipped weapon or the second container, and also when the
// column is missing or its path loads nothing; the last two are logged. The main group and an
// existing side group then keep the asset they have.
BulletEmitterGroupAsset* Player::LoadWeaponGroupAsset(int column) const {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = LiveRunningData();
    const auto weapon = rd ? rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon) : nullptr;
    const auto vorn = gm ? gm->GetVornEditorData() : engine::Ref<GameDataContainer>();
    if (!weapon || !vorn) return nullptr;
    std::string path;
    try {
        // The result is copied into a string declared outside the try block, because the load and
        // the second warning still need it.
        path = std::string(vorn->GetGameDataString(kWeaponTable, weapon->mDataIndex_, column));
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player weapon table {} row {} has no group column {}: {}", kWeaponTable,
                              weapon->mDataIndex_, column, e.what());
        return nullptr;
    }
    BulletEmitterGroupAsset* asset = LoadGroupAsset(path);
    if (!asset)
        engine::Log::Warningf("Player weapon table {} row {} column {}: \"{}\" loads no group asset", kWeaponTable,
                              weapon->mDataIndex_, column, path);
    return asset;
}

void Player::InitPlayerEmitter() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    // LoadWeaponGroupAsset reads the weapon slot, so an empty slot is given a default weapon
    // before the main group is made. Without it there would be no row to take the group path from.
    if (!rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon)) {
        auto weapon = std::make_shared<WeaponGoodData>();
        weapon->Init(ItemTable::kWeapon, 0, 0, 0);
        weapon->mNew_ = false;
        rd->AddEquipmentToStorage(weapon, true);
        rd->SetEquipmentToPos(EquipGoodPos::eWeapon, weapon);
    }
    BulletEmitterGroup* main = CreateChildGroup("MainEmitterGroup");
    GiveGroupAsset(*main, LoadWeaponGroupAsset(kMainGroupColumn));
    mMainEmitterGroup_ = main;
    // Stays empty until the first SetSideEmitterGroupByIndex call, which tests this reference to
    // choose between creating the group and swapping its asset.
    mSideEmitterGroup_ = nullptr;

    const auto armor = rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eArmor);
    if (!armor || !armor->IsHaveExtraSkill(ExtraSkillType::eExtraKnifeLight)) return;
    BulletEmitterGroupAsset* knife = LoadGroupAsset(kKnifeLightPath);
    if (!knife) return;
    BulletEmitterGroup* group = CreateChildGroup("KnifeLight");
    GiveGroupAsset(*group, knife);
    // The skill value is a percentage: 50 is passed on as 0.5.
    group->SetAttackChangeValue(static_cast<float>(armor->GetExtraSkillValue(ExtraSkillType::eExtraKnifeLight)) *
                                0.01f);
    mAttackedExtraEmitterGroups[kKnifeLightKey] = group;
}

void Player::SetMainEmitterGroupByIndex(int index) {
    GameRunningData* rd = LiveRunningData();
    if (!rd || !rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon)) return;
    // A column that loads nothing keeps the group's asset.
    if (BulletEmitterGroupAsset* asset = LoadWeaponGroupAsset(index + kMainGroupColumn))
        ForGroup(mMainEmitterGroup_, [asset](BulletEmitterGroup& g) { GiveGroupAsset(g, asset); });
    RefreshPlayerData(true, true);
}

void Player::SetSideEmitterGroupByIndex(int index) {
    GameRunningData* rd = LiveRunningData();
    if (!rd || !rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon)) return;
    BulletEmitterGroupAsset* asset = LoadWeaponGroupAsset(index + kSideGroupColumn);
    // The first call creates the side group; later calls keep that object and swap its asset, and
    // a column that loads nothing leaves the old asset in place. Index 0 reads column 3.
    if (!mSideEmitterGroup_) {
        BulletEmitterGroup* side = CreateChildGroup("SideEmitterGroup");
        GiveGroupAsset(*side, asset);
        mSideEmitterGroup_ = side;
    } else if (asset) {
        GiveGroupAsset(*mSideEmitterGroup_, asset);
    }
    RefreshPlayerData(true, true);
}

// A null result means the kind is already attached, not that loading failed. The entry saved under
// the kind is what blocks a second group.
BulletEmitterGroup* Player::AddEmitterGroupByStageSkillType(StageSkillType skillIndex, int emitterGroupIndex,
                                                            int /*atkPermilliage*/, int improveV) {
    // The attack permille is the skill's second linked value; the stat refresh sets the group's attack from it.
    if (mAttachedBulletEmitterGroupSaver_.count(skillIndex) > 0) return nullptr;
    BulletEmitterGroup* group = CreateChildGroup(KindName(skillIndex) + " EmitterGroup");
    const std::string path = StageSkillGroupPath(emitterGroupIndex, improveV);
    BulletEmitterGroupAsset* asset = LoadGroupAsset(path);
    if (!asset) {
        engine::Log::Warningf("Player stage skill {} group {}: \"{}\" loads no group asset",
                              static_cast<int>(skillIndex), emitterGroupIndex, path);
        return group;
    }
    GiveGroupAsset(*group, asset);
    mAttachedBulletEmitterGroupSaver_[skillIndex] = group;
    GameRunningData* rd = LiveRunningData();
    if (rd) {
        // Three percentages are added before scaling: 10 from the plane, 5 from the skill's extra
        // and 20 from the stage skill value give 35, passed on as 0.35.
        const int missile = rd->GetPlaneAttributeVal(PlaneExtraABType::pabMissile) +
                            rd->GetSkillAdditionVal(skillIndex, ExtraSkillType::eExtra_SkillHurt) +
                            SkillValue(S::ePlane_MissileAttackAdd);
        group->SetMissileAttackChangeValue(static_cast<float>(missile) * 0.01f);
    }
    return group;
}

void Player::AddFinalLaser() {
    if (mAttachedBulletEmitterGroupSaver_.count(S::eFinalLaser) > 0) return;
    BulletEmitterGroup* group = CreateChildGroup("FinalEmitterGroup");
    if (BulletEmitterGroupAsset* asset = LoadGroupAsset(kFinalLaserPath)) {
        GiveGroupAsset(*group, asset);
        mAttachedBulletEmitterGroupSaver_[S::eFinalLaser] = group;
    }
}

void Player::AddVariedArms() {
    // The asset list doubles as the done marker. Without this test a second call would wrap the
    // wave callback again and run DoVariedArmsLogic twice for one wave.
    if (mBulletEmitterGroupAsset_) return;
    mBulletEmitterGroupAsset_ = std::make_unique<std::vector<engine::Ref<BulletEmitterGroupAsset>>>();
    if (BulletEmitterGroupAsset* laser = LoadGroupAsset(kFinalLaserPath))
        mBulletEmitterGroupAsset_->emplace_back(laser);
    if (mAttachedBulletEmitterGroupSaver_.count(S::eVariedArms) == 0)
        mAttachedBulletEmitterGroupSaver_[S::eVariedArms] = CreateChildGroup("VariedArmsEmitterGroup");
    BulletEmitterGroup* main = mMainEmitterGroup_.get();
    BulletEmitter* first = main ? main->GetEmitterByIndex(0) : nullptr;
    if (!first) return;
    // The emitter holds the callback, so it captures a checked reference instead of a bare this
    // and does nothing for a player that is gone.
    engine::Ref<Player> self(this);
    // The callback already on the emitter is moved out and called first, so whatever was hooked to
    // the wave before keeps working.
    auto previous = std::move(first->BulletEmitOneWaveCallBack_);
    first->BulletEmitOneWaveCallBack_ = [self, previous = std::move(previous)] {
        if (previous) previous();
        if (self) self->DoVariedArmsLogic();
    };
}

// Runs after a wave of the main group's first emitter, through the callback set in AddVariedArms.
// An empty asset list, which a failed laser load leaves behind, ends it before a pick is made.
void Player::DoVariedArmsLogic() {
    const auto it = mAttachedBulletEmitterGroupSaver_.find(S::eVariedArms);
    if (it == mAttachedBulletEmitterGroupSaver_.end() || !it->second || !mBulletEmitterGroupAsset_ ||
        mBulletEmitterGroupAsset_->empty())
        return;
    BulletEmitterGroup& group = *it->second;
    const int count = static_cast<int>(mBulletEmitterGroupAsset_->size());
    const int pick = engine::Random::Range(0, count);
    group.mBulletEmitterGroupAsset_ = (*mBulletEmitterGroupAsset_)[static_cast<std::size_t>(pick)];
    // The picked asset has to be in place before the reset. The tags go on afterwards, to the
    // emitters the group then holds, and the attack value comes last from the plane's current one.
    group.Reset(true);
    for (const auto& emitter : group.mBulletEmitterObjects_)
        if (emitter) emitter->gameObject()->SetTag("PlayerEmitter");
    group.StartGroup();
    group.SetAttackValue(mAttackValue_);
}

// Gives the attached skill groups a buff creator that carries the current bonuses. The creator is
// built from the skill again on each call, so repeated calls do not pile the percentages up.
void Player::ChangeAttachedBulletEmitterGroupDebufTimeRise() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    const int v = SkillValue(S::ePlane_DebufTimeRise);
    const int b = GetBuffPropertyEnhanceValue();
    const int element = rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement);
    for (const auto& [kind, group] : mAttachedBulletEmitterGroupSaver_) {
        const BattleStageSkills::SkillWeapon* entry = BattleStageSkills::FindSkillWeapon(kind);
        const auto skill = rd->GetGettedStageSkillByType(kind);
        if (!entry || entry->buf == BufType::eZoneDamage || !group || !skill) continue;
        if (skill->mLinkedEffectDataIndex_ == 0 && skill->mLinkedValue1_ == 0)
            engine::Log::Warningf(
                "Player stage skill {} (table 15 row {}) links no effect row of table 8; "
                "its effect values are 0",
                static_cast<int>(kind), skill->mDataIndex_);
        BufCreator bc;
        try {
            bc = GameRunningData::CreateBufCreatorFrom(static_cast<int>(entry->buf), *skill);
        } catch (const std::exception& e) {
            engine::Log::Warningf("Player stage skill {}: {}", static_cast<int>(kind), e.what());
            // A skill that yields no creator is logged and passed over, so the remaining groups
            // still get theirs.
            continue;
        }
        // Fire alone gains damage, from the buff and element bonuses together: with b 10 and
        // element 15, an attack value of 100 becomes 125.
        if (entry->buf == BufType::eFire)
            bc.mAttackValue_ += bc.mAttackValue_ * static_cast<float>(b + element) * 0.01f;
        // The hold time grows for fire and the other kinds alike: with v 20 and b 10, a time of 4
        // becomes 5.2.
        bc.mEffectHoldTime_ += bc.mEffectHoldTime_ * static_cast<float>(v + b) * 0.01f;
        group->SetBufCreatorByType(bc);
    }
}

// Pausing takes three forms: most groups pause their own emitters, extra-wingman emitters are
// paused one by one, and skill and extra groups have their objects switched off. The stored flag
// is also read by BuildWingman for bodies that finish loading during a pause.
void Player::SetEmitterPause(bool isPause) {
    mEmitterPause_ = isPause;
    const auto pauseAll = [isPause](BulletEmitterGroup& g) { g.SetPauseAllEmitters(isPause); };
    ForGroup(mMainEmitterGroup_, pauseAll);
    ForGroup(mSideEmitterGroup_, pauseAll);
    ForGroup(mLeftWingmanEmitterGroup_, pauseAll);
    ForGroup(mRightWingmanEmitterGroup_, pauseAll);
    ForEachWingmanBase([isPause](WingmanBase& body) { body.SetPause(isPause); });
    for (const auto& [index, group] : mAddWingmanEmitterGroup_) {
        ForGroup(group, [isPause](BulletEmitterGroup& g) {
            for (const auto& emitter : g.mBulletEmitterObjects_) {
                if (!emitter) continue;
                if (isPause)
                    emitter->Pause();
                else
                    emitter->Resume();
            }
        });
    }
    // Skill groups stay off while the plane is also frozen: pause and freeze are independent.
    for (const auto& [type, group] : mAttachedBulletEmitterGroupSaver_)
        SetObjectActive(group, !isPause && !mIsFreezeEmitAction_);
    // These depend on the pause alone, because a freeze reaches them through SetmIsPauseEmit and
    // not through the active state.
    for (const auto& [key, group] : mAttackedExtraEmitterGroups) SetObjectActive(group, !isPause);
    for (const auto& [group, ratio] : mSpecialBulletEmitterGroupSaver_) ForGroup(group, pauseAll);
    for (const auto& group : _ExPlaneBulletEmitterGroup) ForGroup(group, pauseAll);
}

// A freeze stops emission on most groups but switches skill groups off altogether. Both flags
// enter the last test, so ending a freeze during a pause leaves the skill groups off until the
// pause ends too.
void Player::SetmIsFreezeEmitAction(bool freeze) {
    mIsFreezeEmitAction_ = freeze;
    const auto freezeEmit = [freeze](BulletEmitterGroup& g) { g.SetmIsPauseEmit(freeze); };
    ForGroup(mMainEmitterGroup_, freezeEmit);
    ForGroup(mSideEmitterGroup_, freezeEmit);
    ForGroup(mLeftWingmanEmitterGroup_, freezeEmit);
    ForGroup(mRightWingmanEmitterGroup_, freezeEmit);
    for (const auto& [key, group] : mAttackedExtraEmitterGroups) ForGroup(group, freezeEmit);
    for (const auto& [group, ratio] : mSpecialBulletEmitterGroupSaver_) ForGroup(group, freezeEmit);
    for (const auto& group : _ExPlaneBulletEmitterGroup) ForGroup(group, freezeEmit);
    for (const auto& [type, group] : mAttachedBulletEmitterGroupSaver_)
        SetObjectActive(group, !freeze && !mEmitterPause_);
}

void Player::AddBufEffectorByType(std::int32_t type, const BufEffector& be) {
    BattleObject::AddBufEffectorByType(type, be);
    if (type == static_cast<std::int32_t>(BufType::eElectric)) SetmIsFreezeEmitAction(true);
    // Ice holds the steering.
    if (type == static_cast<std::int32_t>(BufType::eIce)) SetPlayerCanControl(false);
}

void Player::RemoveBufEffectorByType(std::int32_t type) {
    // Has to be read before the base class removes the effect. Removing a buff the plane does not
    // have then leaves a freeze or steering lock set elsewhere untouched.
    const bool had = HasBufEffectorByType(type);
    BattleObject::RemoveBufEffectorByType(type);
    if (!had) return;
    if (type == static_cast<std::int32_t>(BufType::eElectric)) SetmIsFreezeEmitAction(false);
    if (type == static_cast<std::int32_t>(BufType::eIce)) SetPlayerCanControl(true);
}

void Player::ResettAllEmitters() {
    const auto reset = [](BulletEmitterGroup& g) { g.Reset(false); };
    ForGroup(mMainEmitterGroup_, reset);
    ForGroup(mSideEmitterGroup_, reset);
    ForGroup(mLeftWingmanEmitterGroup_, reset);
    ForGroup(mRightWingmanEmitterGroup_, reset);
    ForEachWingmanBase([](WingmanBase& body) { body.ResetWingman(); });
    for (const auto& [type, group] : mAttachedBulletEmitterGroupSaver_) ForGroup(group, reset);
    for (const auto& [key, group] : mAttackedExtraEmitterGroups) ForGroup(group, reset);
    for (const auto& [index, group] : mAddWingmanEmitterGroup_) ForGroup(group, reset);
}

// Does nothing unless the player holds the bounce skill. Emitters without a running asset are
// skipped, so call it once the groups have theirs.
void Player::SetMainAndSideBulletEmitterGroupBulletBounceEdge() {
    GameRunningData* rd = LiveRunningData();
    if (!rd || !rd->GetGettedStageSkillByType(S::ePlayerBulletBounceEdge)) return;
    const float bounceDamage =
        static_cast<float>(rd->GetExtraAdditionChangeVal(ExtraSkillType::eExtraBounceDamage)) * 0.01f;
    constexpr int kAllButBottom = static_cast<int>(BulletReboundSideType::eLeft) +
                                  static_cast<int>(BulletReboundSideType::eRight) +
                                  static_cast<int>(BulletReboundSideType::eTop);
    // Each emitter's running asset holds its own copy of the bullet asset, so the change stays with this plane's
    // emitters and never reaches the packaged assets later battles load.
    const auto apply = [bounceDamage](BulletEmitterGroup& g, bool setDamage) {
        for (const auto& emitter : g.mBulletEmitterObjects_) {
            BulletEmitterAsset* running = emitter ? emitter->mRunningBulletEmitterAsset_.get() : nullptr;
            if (!running || !running->mBulletAsset_ || running->mBulletAsset_->GetTypeString() != "NormalBulletAsset")
                continue;
            // The type name tested just above is what makes this cast valid; another bullet class
            // must not reach it.
            auto* bullet = static_cast<NormalBulletAsset*>(running->mBulletAsset_.get());
            bullet->mUseScreenReboundMode_ = true;
            bullet->mScreenReboundSideType_ = kAllButBottom;
            bullet->mScreenReboundTime_ = 1;
            if (setDamage) bullet->mScreenReboundDmgFactor2_ = bounceDamage;
        }
    };
    // The damage factor goes to the main group alone, where a bonus of 50 gives 0.5. Side bullets
    // bounce too but keep the factor they had.
    ForGroup(mMainEmitterGroup_, [&](BulletEmitterGroup& g) { apply(g, true); });
    ForGroup(mSideEmitterGroup_, [&](BulletEmitterGroup& g) { apply(g, false); });
}

}  // namespace game
