/*
 * Turns the plane's stored bases, held stage skills, equipment extras and honor-road events into
 * the numbers its weapons, wingmen and defences use. InitPlayerBaseData and InitReduceHurtValues
 * read the bases at start-up; after that RefreshPlayerData is the entry point, and max-HP changes
 * and the wave-start boost both end in it. Attack, interval and dodge are rebuilt from the bases,
 * so repeated refreshes do not compound. RefreshBattleNumbers must run before RefreshWingmen,
 * because it sets mAttackVal_, of which the wingmen take a share. Results reach the emitter groups
 * through setters, and empty group references are skipped.
 */
#include "battle/RotationLock.h"
#include "battle/player/BattleStageSkills.h"
#include "battle/player/Player.h"
#include "battle/player/WingmanBase.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace game {
namespace {

using S = StageSkillType;
using X = ExtraSkillType;
using HR = HonorRoadEventType;

// Floor for the shared shot interval and, after the honor-road change, again for the main
// weapon's.
constexpr float kMinInterval = 0.05f;
// A speed percent at or above 1 would stop the interval formulas from shortening the shot interval.
constexpr float kMaxSpeedPercent = 0.95f;
// One id for the whole boost sequence, so a new wave can kill the running one by name.
constexpr const char* kWaveStartBoostId = "PlayerEvent_NewWaveStart";

// Attack values handed to groups never go below 0: a negative attack would heal what it hits.
float NonNegative(float v) {
    return std::max(v, 0.0f);
}

// Calls fn only when the reference yields a group, so callers can pass slots that are empty in the
// current battle.
template <class Fn>
void ForGroup(const engine::Ref<BulletEmitterGroup>& g, Fn&& fn) {
    if (BulletEmitterGroup* group = g.get()) fn(*group);
}

}  // namespace

// Gives 0 for a skill that is not held, which lets the formulas add it without a check. Where "not
// held" must differ from "worth 0", the callers test the skill itself.
int Player::SkillValue(StageSkillType type) const {
    GameRunningData* rd = LiveRunningData();
    const auto skill = rd ? rd->GetGettedStageSkillByType(type) : nullptr;
    return skill ? skill->mValue_() : 0;
}

int Player::SkillLevel(StageSkillType type) const {
    GameRunningData* rd = LiveRunningData();
    const auto skill = rd ? rd->GetGettedStageSkillByType(type) : nullptr;
    return skill ? skill->mLv_ : 0;
}

// The pointer leads into the map, so it must not be kept across ClearHonorRoadEvent.
const HonorRoadEventData* Player::GetHonorRoadEvent(HonorRoadEventType type) const {
    const auto it = mAllHonorRoadEventTypeData_.find(type);
    return it == mAllHonorRoadEventTypeData_.end() ? nullptr : &it->second;
}

// Adds the type in mHonorRoadEventType_ as a buff of 20; a type already present keeps its values.
// Nothing is recomputed here: attack-speed and crit events count from the next
// RefreshBattleNumbers, while attack and wingman damage are folded into the bases by
// InitPlayerBaseData.
void Player::AddHonorRoadEvent() {
    const HonorRoadEventType type = mHonorRoadEventType_;
    if (mAllHonorRoadEventTypeData_.count(type) != 0) return;
    HonorRoadEventData event;
    event.mEventType_ = type;
    event.mBuffType_ = HonorRoadEventData::BuffType::eBuff;
    event.mBuffValue_ = 20;
    try {
        event.mName_ = std::string(BaseItemData::GetVornData().GetGameDataString(
            VornGameDataId::GD_TYPE_HRSpecialEvent, static_cast<int>(type),
            VornGameDataId::GD_ID_HRSpecialEvent_Name_String));
    } catch (const std::exception& e) {
        // The event still counts; only its name is missing.
        engine::Log::Warningf("AddHonorRoadEvent {}: no name: {}", static_cast<int>(type), e.what());
    }
    mAllHonorRoadEventTypeData_.emplace(type, std::move(event));
}

void Player::ClearHonorRoadEvent() {
    mAllHonorRoadEventTypeData_.clear();
}

// A missing event counts as 0, so the result can be added to a percent sum unconditionally.
int Player::HonorRoadSignedPercent(HonorRoadEventType type) const {
    const HonorRoadEventData* e = GetHonorRoadEvent(type);
    return e ? e->SignedPercent() : 0;
}

// Picks the buff value and falls back to the debuff value when the buff is 0, so a buff of 0 with
// a debuff of 15 gives 15. CreateEquipExtraBufs adds the result to its growth percents.
int Player::GetBuffPropertyEnhanceValue() const {
    const HonorRoadEventData* e = GetHonorRoadEvent(HR::eAttributeDamage);
    if (!e) return 0;
    return e->mBuffValue_ != 0 ? e->mBuffValue_ : e->mDebuffValue_;
}

// Expects the honor-road events to be in the map already. It is a one-time step: the base dodge is
// added to what mDodgeChanceVal_ holds, so a second run would count it twice.
void Player::InitPlayerBaseData() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    mPlayerBaseAttackValue_ = rd->GetPlayerBaseAttackValue();
    mPlayerLeftWingmanBaseAttackValue_ = rd->GetPlayerLeftWingmanAttackValue();
    mPlayerRightWingmanBaseAttackValue_ = rd->GetPlayerRightWingmanAttackValue();
    mPlayerLeftWingmanCriValue_ = static_cast<float>(rd->GetPlayerLeftWingmanCriValue());
    mPlayerRightWingmanCriValue_ = static_cast<float>(rd->GetPlayerRightWingmanCriValue());
    mPlayerLeftWingmanCriDmgValue = static_cast<float>(rd->GetPlayerLeftWingmanCriDmgValue());
    mPlayerRightWingmanCriDmgValue = static_cast<float>(rd->GetPlayerRightWingmanCriDmgValue());
    mPlayerLeftWingmanInheritRate = rd->GetPlayerLeftWingmanAtkInheritRate();
    mPlayerRightWingmanInheritRate = rd->GetPlayerRightWingmanAtkInheritRate();
    mLeftWingmanCumulativeDamagePercentValue = rd->GetPlayerLeftWingmanCumulativeValue();
    mRightWingmanCumulativeDamagePercentValue = rd->GetPlayerRightWingmanCumulativeValue();

    const int maxHp = rd->GetPlayerMaxHp();
    SetmMaxHp(maxHp);
    SetmHp(maxHp);
    // Keeps the plane's own maximum, even when RefreshMaxHp below sets the HP to 1 for a
    // one-shot-kill event or takes the world-boss figure.
    mBaseMaxHp_ = maxHp;

    // The change is truncated toward zero before it is added: base 105 with 10 percent gains 10,
    // not 10.5, and becomes 115.
    const auto raise = [](int base, int percent) {
        return base + static_cast<int>(static_cast<float>(base) * static_cast<float>(percent) * 0.01f);
    };
    if (GetHonorRoadEvent(HR::eAttack))
        mPlayerBaseAttackValue_ = raise(mPlayerBaseAttackValue_, HonorRoadSignedPercent(HR::eAttack));
    if (GetHonorRoadEvent(HR::eWingmanDamage)) {
        const int p = HonorRoadSignedPercent(HR::eWingmanDamage);
        mPlayerLeftWingmanBaseAttackValue_ = raise(mPlayerLeftWingmanBaseAttackValue_, p);
        mPlayerRightWingmanBaseAttackValue_ = raise(mPlayerRightWingmanBaseAttackValue_, p);
    }

    mDodgeChanceVal_ += rd->GetPlayerBaseDodgeValue();
    // The backup holds base dodge plus the honor-road share. RefreshBattleNumbers starts from it
    // each time, so skill dodge is not stacked on an earlier result.
    mDodgeChanceBakVal_ = mDodgeChanceVal_;
    if (rd->GetPlayerPlaneData()) {
        mCritChanceVal_ = rd->GetPlayerBaseCriValue();
        mCritAttackChangeVal_ = rd->GetPlayerBaseCriDmgValue();
    }

    // Runs a full refresh inside, so the attack, crit and dodge bases have to be in place by now.
    RefreshMaxHp(true);
    SubscribeWaveStartBoost();
    if (!_isWorldBoss) CreateEquipExtraBufs();

    // Stored as a fraction: 50 becomes 0.5. Once the manager's used tag is set, the plane gets no
    // new share.
    const int genXing = rd->GetExtraAdditionChangeVal(X::eExtraGenXing);
    GameManager* gm = LiveGameManager();
    if (genXing != 0 && gm && !gm->mExtraGenxingUsedTag_) mRemainingGenXing = static_cast<float>(genXing) / 100.0f;
}

void Player::SubscribeWaveStartBoost() {
    GameRunningData* rd = LiveRunningData();
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!rd || !ui) return;
    const int s = rd->GetExtraAdditionChangeVal(X::eExtraLimitedSpeed);
    if (s < 1) return;
    // The upgrade lengthens the boost in proportion to s: an upgrade of 50 with s = 4 gives 2
    // extra seconds, so the boost lasts 3.3 + 2 = 5.3 s.
    const float extra =
        static_cast<float>(rd->GetExtraAdditionChangeVal(X::eExtraLimitSpeedUpgrade)) / 100.0f * static_cast<float>(s);
    engine::Ref<Player> self(this);
    ui->RegisterRefreshEvent(
        gameObject(),
        [self, s, extra](const std::string& arg) {
            if (arg != "NewWaveStart" || !self) return;
            // A new wave restarts the boost: it begins 1 s after the latest wave start.
            engine::Tweens::Kill(kWaveStartBoostId);
            engine::Tweens::Sequence()
                .AppendInterval(1.0f)
                .AppendCallback([self, s] {
                    // With s = 20 this sets 0.2, and the refresh it triggers multiplies the shot
                    // interval by 0.8.
                    if (self) self->SetAdditionEmitSpeed(static_cast<float>(s) * 0.01f);
                })
                .AppendInterval(extra + 3.3f)
                .AppendCallback([self] {
                    if (self) self->SetAdditionEmitSpeed(0);
                })
                .SetId(kWaveStartBoostId)
                .SetLink(self.get());
        },
        RefreshGroups::kPlayerEvent);
}

// Each entry is initialised afresh from the equipment info and then replaced in the dictionary, so
// a repeated call does not grow the values twice.
void Player::CreateEquipExtraBufs() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    const int b = GetBuffPropertyEnhanceValue();
    const int v = SkillValue(S::ePlane_DebufTimeRise);
    const int element = rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement);
    // Raises a value by a percent of itself: 4 grown by 25 becomes 5.
    const auto grow = [](float& value, int percent) { value += value * static_cast<float>(percent) * 0.01f; };
    // Creation order is part of the behaviour: seal, fire, ice, see-through, spatter.
    const X order[] = {X::eExtraSeal, X::eExtraFire, X::eExtraIce, X::eExtraSeeThrough, X::eExtraSpatter};
    for (const X type : order) {
        const auto* info = rd->GetExtraAdditionInfo(type);
        if (!info) continue;
        if (type == X::eExtraIce) {
            // A reduction of 30 leaves a freeze time factor of 0.7. It is worked out only when the
            // plane has ice equipment.
            const int reduce = rd->GetExtraAdditionChangeVal(X::eExtraFreezeTimeReduce);
            mFreezeEffectTime = reduce != 0 ? 1.0f - static_cast<float>(reduce) / 100.0f : 1.0f;
        }
        EquipExtraBuf buf;
        buf.Init(static_cast<int>(type), std::get<2>(*info), std::get<0>(*info), std::get<1>(*info));
        // Spatter keeps its initial numbers. The other four last longer by b + v percent and hit
        // harder by b percent; seal also adds the plane's element value to its attack percent.
        if (type != X::eExtraSpatter) {
            grow(buf.mBuf_.mEffectHoldTime_, b + v);
            grow(buf.mBuf_.mAttackValue_, type == X::eExtraSeal ? b + element : b);
        }
        mEquipBufDict_[static_cast<int>(type)] = buf;
    }
}

// Sign convention for the fields below: negative lowers the damage taken and positive raises it.
// The percent fields are fractions, so a bullet reduction of 15 with an honor-road debuff of 10
// gives -0.15 + 0.10 = -0.05.
void Player::InitReduceHurtValues() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    const auto total = [rd](X type) { return static_cast<float>(rd->GetExtraAdditionChangeVal(type)); };
    // Debuffs raise the damage taken, buffs lower it.
    const auto honorRoad = [this](HR type) {
        const HonorRoadEventData* e = GetHonorRoadEvent(type);
        if (!e) return 0.0f;
        return e->mBuffType_ == HonorRoadEventData::BuffType::eDebuff ? static_cast<float>(e->mDebuffValue_) * 0.01f
                                                                      : static_cast<float>(-e->mBuffValue_) * 0.01f;
    };
    mReduceHurtValue_ = -rd->GetTalentChangeVal(TalentType::eReduceHurt);
    mReduceHurtPercentValue_ = -total(X::eExtraReduceHurt) * 0.01f;
    mBulletAttackerReduceHurtValue_ = 0;
    mBulletAttackerReduceHurtPercentValue_ = -total(X::eExtraBulletReduceHurt) * 0.01f + honorRoad(HR::eBulletDamage);
    mObjectAttackerReduceHurtValue_ = 0;
    mObjectAttackerReduceHurtPercentValue_ =
        -total(X::eExtraObjectReduceHurt) * 0.01f + honorRoad(HR::eCollisionDamage);
    mBossAttackerReduceHurtPercentValue_ = -total(X::eExtraBossDmgReduce) * 0.01f;
    // RefreshBattleNumbers hands this to the main and side groups, so a refresh has to follow
    // before they use it.
    mMainEmitterGroupCumulativeDamagePercentValue_ = total(X::eExtra_CumulativeDamage) * 0.01f;
    // Both shares are added to 1, not multiplied: an extra of 10 with an event of -20 gives 0.9.
    mMoveSpeedFactor =
        1.0f + total(X::eExtraMoveSpeed) * 0.01f + static_cast<float>(HonorRoadSignedPercent(HR::eMoveSpeed)) * 0.01f;
}

// With init the plane starts at full health. Later calls keep the damage already taken when the
// maximum grows, so 60 of 100 becomes 80 of 120, and cap the health when it shrinks, so 90 of 100
// becomes 80 of 80.
void Player::RefreshMaxHp(bool init) {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    const int m = _isWorldBoss ? rd->GetAllUnLockPlayerBaseMaxHp() : rd->GetPlayerMaxHp();
    if (init) {
        const int value = GetHonorRoadEvent(HR::eOneShotKill) ? 1 : m;
        SetmMaxHp(value);
        SetmHp(value);
        if (mHpBar_) mHpBar_->SetPercent(mHp(), mMaxHp());
    } else {
        // The growth is measured against the old maximum, so this must come before SetmMaxHp
        // overwrites it.
        if (m > mMaxHp()) SetmHp(mHp() + (m - mMaxHp()));
        SetmMaxHp(m);
        SetmHp(std::min(mHp(), m));
    }
    // Comes after both HP values are set, because the missing-health factor in
    // RefreshBattleNumbers is computed from them.
    RefreshPlayerData(true, true);
    if (mHpBar_) mHpBar_->ChangeBarWidth(mHp(), mMaxHp());
}

void Player::SetAdditionEmitSpeed(float v) {
    // An unchanged value returns early, since the refresh below also resets the emitters.
    if (v == mAdditionEmitSpeed_) return;
    mAdditionEmitSpeed_ = v;
    RefreshPlayerData(true, true);
}

// Gives both weapons the same attack, without weapon factor or skill penalties. In a normal battle
// it lasts until the next refresh, which writes mAttackVal_ and both groups again.
void Player::SetAttackValue(float v) {
    mAttackVal_ = v;
    ForGroup(mMainEmitterGroup_, [v](BulletEmitterGroup& g) { g.SetAttackValue(v); });
    ForGroup(mSideEmitterGroup_, [v](BulletEmitterGroup& g) { g.SetAttackValue(v); });
}

// The weapon-upgrade level indexes the weapon's percent list, with level 0 as the first entry. For
// a list of 100, 120, 150, level 2 gives 1.5, and level 5 also gives 1.5 with a warning. No weapon
// or an empty list gives 1. The tutorial boost multiplies on top, turning 1.5 into 1.95.
float Player::WeaponFactor() const {
    GameRunningData* rd = LiveRunningData();
    const auto weapon = rd ? rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon) : nullptr;
    float w = 1.0f;
    if (weapon) {
        const auto& list = weapon->mFinalDmgPercentVal_;
        const int level = SkillLevel(S::ePlayerWeaponUpgrand);
        if (list.empty()) {
            engine::Log::Warningf("Player weapon table 3 row {} has no final-damage entries; factor 1",
                                  weapon->mDataIndex_);
        } else {
            // A negative level is raised to 0 first; cast to an unsigned type it would become a
            // huge index.
            std::size_t index = static_cast<std::size_t>(std::max(level, 0));
            if (index >= list.size()) {
                engine::Log::Warningf(
                    "Player weapon table 3 row {} has no final-damage entry for level {}; the last entry is used",
                    weapon->mDataIndex_, level);
                index = list.size() - 1;
            }
            w = static_cast<float>(list[index]) * 0.01f;
        }
    }
    GameManager* gm = LiveGameManager();
    if (gm && gm->IsTutorialPlaneAttackUp) w *= 1.3f;
    return w;
}

// The numbers are pushed before the emitters are reset and resumed. Callers that want the weapons
// silent must pause them after this call, or pass false for setEmitterResume.
void Player::RefreshPlayerData(bool resetEmitter, bool setEmitterResume) {
    if (!LiveRunningData()) return;
    if (_isWorldBoss)
        RefreshWorldBossNumbers();
    else
        RefreshBattleNumbers();
    RefreshWingmen();
    if (resetEmitter) ResettAllEmitters();
    if (setEmitterResume) SetEmitterPause(false);
    SetMainAndSideBulletEmitterGroupBulletBounceEdge();
    // The wingmen bank as they follow; their emitters keep firing along the holders' axes.
    ForEachWingmanGroup([](BulletEmitterGroup& group) {
        for (const auto& emitter : group.mBulletEmitterObjects_) {
            if (!emitter) continue;
            engine::GameObject* go = emitter->gameObject();
            auto* lock = go->GetComponent<RotationLock>();
            // Looks for an existing lock first, so repeated refreshes do not pile up components on
            // the emitter.
            if (!lock) lock = go->AddComponent<RotationLock>();
            lock->SetLockRotation(engine::Vector3::zero());
        }
    });
}

// The factor grows with the number of unlocked planes: up to 2 give 1, 3 to 8 give 1.05, and 9 or
// more give 1.1. An attack of 1000 with 5 planes becomes 1050. Relies on RefreshPlayerData having
// checked the running data, and leaves mAttackVal_ alone.
void Player::RefreshWorldBossNumbers() {
    GameRunningData* rd = LiveRunningData();
    const std::size_t n = rd->GetAllUnLockPlaneDataDic().size();
    const float factor = n < 3 ? 1.0f : (n <= 8 ? 1.05f : 1.1f);
    const auto plane = rd->GetPlayerPlaneData();
    const float attack = factor * static_cast<float>(plane ? plane->GetAtkValue() : 0);
    ForGroup(mMainEmitterGroup_, [attack](BulletEmitterGroup& g) { g.SetAttackValue(attack); });
}

// Relies on RefreshPlayerData having checked the running data. The short names carry values
// between the steps: o is the base attack, h the missing health, q the quick-shot level, m and p
// the attack given up for upgrades, and M the plane attack that the later steps scale.
void Player::RefreshBattleNumbers() {
    GameRunningData* rd = LiveRunningData();
    const auto held = [rd](S type) { return rd->GetGettedStageSkillByType(type) != nullptr; };
    const auto V = [this](S type) { return static_cast<float>(SkillValue(type)); };
    const auto L = [this](S type) { return static_cast<float>(SkillLevel(type)); };
    const auto Sx = [rd](S skill, X extra) { return static_cast<float>(rd->GetSkillAdditionVal(skill, extra)); };
    const auto Xt = [rd](X extra) { return static_cast<float>(rd->GetExtraAdditionChangeVal(extra)); };

    // 1-2: base attack and the missing-health factor (0 at full HP, 10 at none).
    float o = static_cast<float>(mPlayerBaseAttackValue_);
    if (rd->mMasterOption_ == 1) o += static_cast<float>(rd->GetMasterAtk());
    // With 30 of 100 HP left, h is 7. A maximum of 0 gives 0 and avoids the division.
    const float h = mMaxHp() > 0 ? static_cast<float>(mMaxHp() - mHp()) * 10.0f / static_cast<float>(mMaxHp()) : 0;

    // 3: quick shot.
    const float q = L(S::ePlayerQuickShot);
    if (held(S::ePlayerQuickShot)) {
        const int perWave = SkillLevel(S::ePlayerQuickShot);
        ForGroup(mMainEmitterGroup_,
                 [perWave](BulletEmitterGroup& g) { g.SetBulletCountEachWaveChangeValue(perWave); });
        ForGroup(mSideEmitterGroup_,
                 [perWave](BulletEmitterGroup& g) { g.SetBulletCountEachWaveChangeValue(perWave); });
    }
    // Percent taken from the side weapon's attack in step 11: side upgrade level 2 with quick shot
    // level 1 gives 20 + 15 = 35.
    const float p = 10.0f * L(S::ePlayerSideWeaponUpgrand) + 15.0f * q;

    // 4: shot interval.
    float interval = (rd->GetPlayerBaseAtkSpeed() + 0.15f * q) * (1.0f - zoneAspRatio * 0.01f);
    // Levels compound: a base value of 10 at level 2 gives 0.9 * 0.9 = 0.81, so an interval of 0.5
    // becomes 0.405.
    for (const S type : {S::ePlayerAtkSpeedUpNormal, S::ePlayerAtkSpeedUpLower}) {
        const auto skill = rd->GetGettedStageSkillByType(type);
        if (skill) interval *= std::pow(1.0f - static_cast<float>(skill->mBaseVal_) * 0.01f, L(type));
    }
    // The price of faster fire, as a share of main and side attack: 2 normal levels and 1 lower
    // level give 0.25, so step 11 keeps 75 percent.
    const float m = 0.1f * L(S::ePlayerAtkSpeedUpNormal) + 0.05f * L(S::ePlayerAtkSpeedUpLower);
    // Computed even when the skill is not held, because step 12 adds it too; it is then 0.
    const float hpSpeed = h * (1.0f + Sx(S::ePlayerHpChangeEffectAtkSpeed, X::eExtra_SkillEffectEnhance) * 0.01f) *
                          V(S::ePlayerHpChangeEffectAtkSpeed);
    if (held(S::ePlayerHpChangeEffectAtkSpeed)) interval *= 1.0f - hpSpeed * 0.01f;
    interval *= 1.0f - mAdditionEmitSpeed_;
    // The factors above can push the product very low, or below 0 when a percent passes 100, so
    // the floor comes after the last of them.
    interval = std::max(interval, kMinInterval);

    // 5: main and side interval percents; the honor-road attack-speed event changes the main weapon only.
    float mainInterval = interval;
    // From an interval of 0.4, a debuff of 25 gives the main weapon 0.5 and a buff of 25 gives
    // 0.3, while the side weapon stays at 0.4.
    if (const HonorRoadEventData* e = GetHonorRoadEvent(HR::eAttackSpeed)) {
        if (e->mBuffType_ == HonorRoadEventData::BuffType::eDebuff)
            mainInterval += interval * static_cast<float>(e->mDebuffValue_) * 0.01f;
        else
            mainInterval -= interval * static_cast<float>(e->mBuffValue_) * 0.01f;
        mainInterval = std::max(mainInterval, kMinInterval);
    }
    ForGroup(mMainEmitterGroup_,
             [mainInterval](BulletEmitterGroup& g) { g.SetEmitIntervalTimeEachWaveChangePercentValue(mainInterval); });
    ForGroup(mSideEmitterGroup_,
             [interval](BulletEmitterGroup& g) { g.SetEmitIntervalTimeEachWaveChangePercentValue(interval); });

    // 6: dodge. The bullet-dodge kinds' share is part of it, so a refresh never drops what they added.
    if (held(S::ePlayerHpChangeEffectDodge) || held(S::ePlayerDodgeBullet) || held(S::ePlane_DodgeBullet)) {
        // Starting at 0.05, h = 5 with a health-dodge value of 2 adds 0.1, and a bullet-dodge
        // value of 10 adds another 0.1, giving 0.25 when no extras apply. Skills not held add 0.
        float dodge = mDodgeChanceBakVal_;
        if (held(S::ePlayerHpChangeEffectDodge))
            dodge += h * (1.0f + Sx(S::ePlayerHpChangeEffectDodge, X::eExtra_SkillEffectEnhance) * 0.01f) *
                     V(S::ePlayerHpChangeEffectDodge) * 0.01f;
        dodge += (1.0f + Sx(S::ePlayerDodgeBullet, X::eExtra_SkillChance) / 100.0f) * V(S::ePlayerDodgeBullet) / 100.0f;
        dodge += V(S::ePlane_DodgeBullet) / 100.0f;
        mDodgeChanceVal_ = dodge;
    }

    // 7: attack ratio (percent).
    const float r = zoneAtkRatio + V(S::ePlayerAtkUpNormal) + V(S::ePlayerAtkUpLower) +
                    h * (1.0f + Sx(S::ePlayerHpChangeEffectAtk, X::eExtra_SkillEffectEnhance) * 0.01f) *
                        V(S::ePlayerHpChangeEffectAtk) +
                    h * V(S::ePlane_HpChangeEffectAtk);

    // 8: crit.
    const float c =
        V(S::ePlayerCriNormal) + V(S::ePlayerCriLower) + static_cast<float>(HonorRoadSignedPercent(HR::eCritRate));
    const float critChance = mCritChanceVal_ + c * 0.01f;
    // Each crit percent also adds two percent to the crit factor. With c = 15 and a crit-damage
    // event of 10, the main weapon gains 0.5 and the side weapon, which leaves that event out,
    // gains 0.3.
    const float mainCritFactor =
        mCritAttackChangeVal_ + 2.0f * (c + static_cast<float>(HonorRoadSignedPercent(HR::eCritDamage))) * 0.01f;
    const float sideCritFactor = mCritAttackChangeVal_ + 2.0f * c * 0.01f;

    // 9: kill chances, coins and the cumulative bonus.
    const float oneKill = ((1.0f + Sx(S::ePlayerOneHitKill, X::eExtra_SkillChance) * 0.01f) * V(S::ePlayerOneHitKill) +
                           Xt(X::eExtraFullOfBlood) / 100.0f) *
                          0.01f;
    const float lowHpKill = Xt(X::eExtraSeckill) * 0.01f;
    const float d = V(S::eAttackedDropCoin) * 0.01f;
    const auto shared = [&](BulletEmitterGroup& g, float critFactor) {
        g.SetCritChanceValue(critChance);
        g.SetCritAttackChangeValue(critFactor);
        g.SetOneKillChanceValue(oneKill);
        g.SetLowHpOneKillChanceValue(lowHpKill);
        g.SetAttackedDropCoinChangeValue(d);
        g.SetCumulativeReduceHurtPercentValue(mMainEmitterGroupCumulativeDamagePercentValue_);
    };
    ForGroup(mMainEmitterGroup_, [&](BulletEmitterGroup& g) {
        shared(g, mainCritFactor);
        g.SetAttackChangeValue(1.0f + Xt(X::eExtraEmitterAtkUp) / 100.0f);
    });
    ForGroup(mSideEmitterGroup_, [&](BulletEmitterGroup& g) { shared(g, sideCritFactor); });

    // 10: the plane attack.
    const float a = 1.0f + r * 0.01f + SkillAdditionAtkChangeValue;
    // With o = 200, r = 50 and a skill addition of 0.1, a is 1.6 and M is 320.
    const float M = o * a;
    for (const auto& [group, ratio] : mSpecialBulletEmitterGroupSaver_) {
        ForGroup(group, [&, ratio = ratio](BulletEmitterGroup& g) {
            g.SetAttackValue(NonNegative(M * ratio));
            g.SetAttackedDropCoinChangeValue(d);
        });
    }
    // Stored without the floor at 0; RefreshWingmen reads it next and applies the floor to its own
    // sum.
    mAttackVal_ = M;

    // 11: main and side weapon attack.
    const float w = WeaponFactor();
    // Continuing with o = 200 and a = 1.6, and taking m = 0.25, q = 1, p = 35 and w = 1.5: main is
    // 0.75 * 200 * 1.45 * 1.5 = 326.25 and side is 0.75 * 200 * 1.25 * 1.5 = 281.25.
    const float mainAttack = NonNegative((1.0f - m) * o * (a - 0.15f * q) * w);
    const float sideAttack = NonNegative((1.0f - m) * o * (a - p * 0.01f) * w);
    ForGroup(mMainEmitterGroup_, [mainAttack](BulletEmitterGroup& g) { g.SetAttackValue(mainAttack); });
    ForGroup(mSideEmitterGroup_, [sideAttack](BulletEmitterGroup& g) { g.SetAttackValue(sideAttack); });

    // 12: speed percent.
    float P = (V(S::ePlayerAtkSpeedUpNormal) + V(S::ePlayerAtkSpeedUpLower) + hpSpeed +
               static_cast<float>(rd->GetTalentChangeVal(TalentType::eRiseSpeed)) + Xt(X::eExtraSpeed) +
               static_cast<float>(rd->GetPlaneAttributeVal(PlaneExtraABType::pabSpeed))) *
              0.01f;
    // With the cap, the factor 1 - 0.5 * P used for the skill groups cannot fall below 0.525.
    P = std::min(P, kMaxSpeedPercent);

    // 13-14: extra groups and stage-skill groups.
    for (const auto& [key, group] : mAttackedExtraEmitterGroups)
        ForGroup(group, [M](BulletEmitterGroup& g) { g.SetAttackValue(NonNegative(M)); });
    for (const auto& [type, group] : mAttachedBulletEmitterGroupSaver_) {
        BulletEmitterGroup* g = group.get();
        const auto skill = rd->GetGettedStageSkillByType(type);
        if (!g || !skill) continue;
        // These two types scale by their own value in percent, the rest by the linked value in
        // thousandths. With M = 320, a value of 150 gives 480 and a linked value of 500 gives 160.
        if (type == S::eVariedArms || type == S::eFinalLaser) {
            mAttackValue_ = NonNegative(M * static_cast<float>(skill->mValue_()) * 0.01f);
            g->SetAttackValue(mAttackValue_);
        } else {
            g->SetAttackValue(NonNegative(M * static_cast<float>(skill->mLinkedValue2_) * 0.001f));
        }
        if (const auto* creators = g->GetBufCreatorEnumerator()) {
            // The raise a skill weapon's effect got when its group came stays on every refresh.
            const float raise = BattleStageSkills::SkillWeaponAttackRaise(*skill);
            // The changed copies are collected first and written back afterwards, so the group's
            // own container is not modified while the loop walks it. Each attack is derived from
            // M, not from the previous attack, so refreshes do not compound.
            std::vector<BufCreator> again;
            again.reserve(creators->size());
            for (const auto& [bufType, bc] : *creators) {
                BufCreator copy = bc;
                copy.mAttackValue_ = M * bc.mAttackChangeValue_ * raise;
                again.push_back(copy);
            }
            for (const BufCreator& bc : again) g->SetBufCreatorByType(bc);
        }
        g->SetEmitIntervalTimeEachWaveChangePercentValue(1.0f - 0.5f * P);
        g->SetAttackedDropCoinChangeValue(d);
    }

    // 15: field lasers and rotating attackers.
    SetFieldLaserRate(1.0f + 0.5f * P);
    RefreshRotateAttacker();
    // Rotation takes the full speed percent, field lasers and skill groups half of it: P = 0.4
    // gives a rotation speed of 1.4, a laser rate of 1.2 and an interval factor of 0.8.
    mRotateAttackerRotateSpeed_ = 1.0f + P;
}

// Passes fn on by name instead of forwarding it, because the same callable runs for several groups
// and must not be moved from.
template <class Fn>
void Player::ForEachWingmanGroup(Fn&& fn) {
    ForGroup(mLeftWingmanEmitterGroup_, fn);
    ForGroup(mRightWingmanEmitterGroup_, fn);
    for (const auto& [index, group] : mAddWingmanEmitterGroup_) ForGroup(group, fn);
}

// Gives each wingman a share of the plane's attack plus its own scaled base, and sends the same
// attack, interval and crit values to its emitter group and its body.
void Player::RefreshWingmen() {
    const auto held = [this](S type) { return SkillLevel(type) > 0; };
    // Percent taken from the wingmen's own attack: 25 per upgrade level and 10 per quick-shot
    // level, so levels 1 and 2 give 45.
    float g = 25.0f * static_cast<float>(SkillLevel(S::eWingmanUpgrand));
    const int y = SkillLevel(S::eWingmanQuickShot);
    if (held(S::eWingmanQuickShot)) {
        ForEachWingmanGroup([y](BulletEmitterGroup& group) { group.SetBulletCountEachWaveChangeValue(y); });
        ForEachWingmanBase([y](WingmanBase& body) { body.SetBulletCountEachWaveChangeValue(y); });
        g += 10.0f * static_cast<float>(y);
    }
    // Quick shot lengthens the interval and the speed skill shortens it: level 2 with a speed
    // value of 20 gives 1 + 0.3 - 0.2 = 1.1.
    const float t =
        1.0f + 0.15f * static_cast<float>(y) - static_cast<float>(SkillValue(S::eWingmanAtkSpeedUp)) * 0.01f;
    // An attack-up value of 30 against g = 45 gives 0.85.
    const float u = 1.0f + static_cast<float>(SkillValue(S::eWingmanAtkUp)) * 0.01f - g * 0.01f;
    const float planeAttack = mAttackVal_;

    struct Side {
        float attack;
        float crit;
        float critFactor;
        float cumulative;
    };
    const auto side = [&](int base, float inherit, float cri, float criDmg, float cumulative) {
        // Truncates the wingman's own part only: base 101 at u = 0.85 gives 85. A plane attack of
        // 320 inherited at 0.25 adds 80, for a total of 165.
        const float own = std::trunc(u * static_cast<float>(base));
        // The crit factor starts at 2, so a crit-damage value of 50 makes 2.5; a crit value of 25
        // becomes a chance of 0.25.
        return Side{NonNegative(planeAttack * inherit + own), cri * 0.01f, 2.0f + criDmg * 0.01f, cumulative};
    };
    const Side left =
        side(mPlayerLeftWingmanBaseAttackValue_, mPlayerLeftWingmanInheritRate, mPlayerLeftWingmanCriValue_,
             mPlayerLeftWingmanCriDmgValue, mLeftWingmanCumulativeDamagePercentValue);
    const Side right =
        side(mPlayerRightWingmanBaseAttackValue_, mPlayerRightWingmanInheritRate, mPlayerRightWingmanCriValue_,
             mPlayerRightWingmanCriDmgValue, mRightWingmanCumulativeDamagePercentValue);
    const auto applyGroup = [t](const engine::Ref<BulletEmitterGroup>& ref, const Side& s) {
        ForGroup(ref, [&](BulletEmitterGroup& group) {
            group.SetEmitIntervalTimeEachWaveChangePercentValue(t);
            group.SetAttackValue(s.attack);
            group.SetCritChanceValue(s.crit);
            group.SetCritAttackChangeValue(s.critFactor);
            group.SetCumulativeReduceHurtPercentValue(s.cumulative);
        });
    };
    // The body takes the same numbers as the group, except the cumulative percent, which goes to
    // the groups alone.
    const auto applyObject = [t](const engine::Ref<WingmanBase>& ref, const Side& s) {
        if (WingmanBase* o = ref.get()) {
            o->SetEmitIntervalTimeEachWaveChangePercentValue(t);
            o->SetAttackValue(s.attack);
            o->SetCritChanceValue(s.crit);
            o->SetCritAttackChangeValue(s.critFactor);
        }
    };
    applyGroup(mLeftWingmanEmitterGroup_, left);
    applyObject(mLeftWingmanBase_, left);
    applyGroup(mRightWingmanEmitterGroup_, right);
    applyObject(mRightWingmanBase_, right);
    // Extra wingmen 0 and 1 fly with the left wingman's values, the others with the right one's.
    for (const auto& [index, group] : mAddWingmanEmitterGroup_)
        applyGroup(group, index == 0 || index == 1 ? left : right);
    for (const auto& [index, object] : mAddWingmanBase_) applyObject(object, index == 0 || index == 1 ? left : right);
}

}  // namespace game
