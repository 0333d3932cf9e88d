/*
 * Turns a hit on a battle object into lost hit points, elemental effects, a floating text and, in
 * the end, death. DoBeAttackLogic works out the loss from the attacker's values and this object's
 * reductions, and BufEffectFromCreator starts the effects the attacker carries. DoBufLogic
 * advances those effects by the time step it is given, and DoCheckHpLogic takes an object without
 * hit points through its death. The pooled effect objects are held by effect kind until the effect
 * ends or the object dies. Awake comes first, as the other steps use the colliders and anchors it
 * collects.
 */
#include "battle/BattleObject.h"

#include "battle/BattleArea.h"
#include "battle/BattleFloatingText.h"
#include "battle/BattleServices.h"
#include "battle/ScratchAttackerLease.h"
#include "bullets/BeAttackTrigger.h"
#include "framework/TransformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpareNodes.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace game {

namespace {

// A float as an int, saturating at the int range (0 for NaN), so damaged values cannot overflow.
int SaturatedInt(double v) {
    // NaN is the one value unequal to itself. It would fail both range checks below and reach the
    // cast, which is undefined for it.
    if (v != v) return 0;
    // Casting a double outside the int range is undefined, so both ends are cut off first: 3e9
    // gives 2147483647.
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Whole percents of a chance, truncated toward zero. The product is taken in float, as the chances are
// floats: 0.01 gives 1, not 0.99999 truncated to 0.
int Percent(float chance) {
    return SaturatedInt(chance * 100.0f);
}

int CeilToInt(double v) {
    return SaturatedInt(std::ceil(v));
}

// The entries of an effect map, copied out for a walk that may change the map. There is one entry an effect
// kind, so they fit a fixed buffer and the copy allocates nothing; a larger map is copied whole.
template <class T>
class EntrySnapshot {
public:
    using Entry = std::pair<std::int32_t, T>;
    explicit EntrySnapshot(const std::map<std::int32_t, T>& map) {
        if (map.size() > fixed_.size()) {
            more_.assign(map.begin(), map.end());
            return;
        }
        for (const auto& entry : map) fixed_[count_++] = entry;
    }
    // The larger store is filled only when the fixed one is too small, so its being empty tells
    // which one to read; an empty map gives an empty span. The span points into this object and
    // must not outlive it.
    std::span<const Entry> items() const {
        return more_.empty() ? std::span<const Entry>(fixed_.data(), count_) : std::span<const Entry>(more_);
    }

private:
    std::array<Entry, 16> fixed_{};
    std::size_t count_ = 0;
    std::vector<Entry> more_;
};

constexpr std::array<std::int32_t, 3> kPoisonTypes{static_cast<std::int32_t>(BufType::ePoison),
                                                   static_cast<std::int32_t>(BufType::ePoison2),
                                                   static_cast<std::int32_t>(BufType::ePoisonFromEquip)};

}  // namespace

BattleObject::BattleObject() = default;
BattleObject::~BattleObject() = default;

// Several kinds share a name, so fire from a hit and fire from equipment look alike. A kind not
// listed gets the empty `none`, at which both effect methods below return early. The strings are
// static, so the returned reference stays valid.
const std::string& BattleObject::BufFxName(int bufType) {
    static const std::string fire = "FX_DeBuff_Fire", ice = "FX_DeBuff_Ice", electric = "FX_DeBuff_Electricity",
                             venom = "FX_DeBuff_Venom", none;
    switch (static_cast<BufType>(bufType)) {
        case BufType::eFire:
        case BufType::eFireFromEquip:
            return fire;
        case BufType::eIce:
        case BufType::eIceFromEquip:
            return ice;
        case BufType::eElectric:
        case BufType::eElectricFromEquip:
            return electric;
        case BufType::ePoison:
        case BufType::ePoison2:
        case BufType::ePoisonFromEquip:
            return venom;
        default:
            return none;
    }
}

// ---- creation ----

void BattleObject::Awake() {
    InitFXPos();
    engine::Transform* lock = TransformExtension::GetChildByName(transform(), "Field_Hit", true);
    // Falls back to the object's own transform, so the lock point is set even where no such child
    // exists.
    mFiledLaserLockTransform_ = lock ? lock : transform();
    mAllCollider2D_.clear();
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
        mAllCollider2D_.emplace_back(c);
}

void BattleObject::InitFXPos() {
    mFxPosTranforms_.clear();
    for (engine::Transform* t : TransformExtension::GetChildrenByName(transform(), "FX_Pos", true))
        mFxPosTranforms_.emplace_back(t);
    // At least one anchor is kept, so an object without anchor children shows its effects on
    // itself.
    if (mFxPosTranforms_.empty()) mFxPosTranforms_.emplace_back(transform());
}

// ---- ignore-hits states ----

void BattleObject::SetAllCollidersEnabled(bool enabled) {
    // Reaches only the colliders found in Awake, and skips those destroyed since.
    for (const auto& c : mAllCollider2D_)
        if (engine::Collider2D* collider = c.get()) collider->SetEnabled(enabled);
}

// The new time replaces what is left of the old one and is not added to it. With `colliderEnable`
// the colliders go off, and DoIgnoreAttackTimerLogic turns them on again when the time runs out.
void BattleObject::SetIgnoreAttackTime(float t, bool colliderEnable) {
    mIgnoreAttackTimer_ = t;
    if (t > 0 && colliderEnable) SetAllCollidersEnabled(false);
}

// `effectColliderWhenIgnore` counts only when ignoring starts: if false, the colliders stay as
// they are and DoBeAttackLogic alone drops the hits. When ignoring stops, the colliders are turned
// on in either case.
void BattleObject::SetIgnoreAttackLogic(bool ignore, bool effectColliderWhenIgnore) {
    mIgnoreAttackLogic_ = ignore;
    if (ignore && !effectColliderWhenIgnore) return;
    SetAllCollidersEnabled(!ignore);
}

// Only the call that takes the timer from above zero to zero or below gets past both checks, so
// the finish callback runs once for a period and not in every later frame.
void BattleObject::DoIgnoreAttackTimerLogic(float dt) {
    if (mIgnoreAttackTimer_ <= 0) return;
    mIgnoreAttackTimer_ -= dt;
    if (mIgnoreAttackTimer_ > 0) return;
    if (IgnoreAttackFinished) IgnoreAttackFinished();
    SetAllCollidersEnabled(true);
}

// ---- the hit formula ----

void BattleObject::UpdateAICollectBeAttackData(int v) {
    if (v <= 0) return;
    IBattleAI* ai = mAiCom_.get();
    if (!ai || !ai->HasContext()) return;
    ai->SetContextInt("_delDamage_count_", ai->GetContextInt("_delDamage_count_") + 1);
    ai->SetContextInt("_delDamage_value_", ai->GetContextInt("_delDamage_value_") + v);
}

void BattleObject::DoBeAttackLogic(AttackerAndAttackable* data) {
    if (!data) return;
    // Told to the AI before any check below, so its count and sum include ignored hits and hold
    // the raw attack value, without crits, reductions or dodges.
    UpdateAICollectBeAttackData(SaturatedInt(data->GetAttackValue()));
    if (mIgnoreAttackTimer_ > 0) {
        if (BattleServices::IsPvpStage()) ShowHpReduceText(0);
        return;
    }
    // Hit points can be gone before DoCheckHpLogic has marked the object dead; hits that land in
    // between are dropped by the last test.
    if (mIgnoreAttackLogic_ || IsDead() || GetHp() < 1) return;

    AttackerAndAttackable::DoBeAttackLogic(data);
    mIsDodgeOneAtkTime_ = false;

    double dmg = data->GetAttackValue();
    const int hp = GetHp();
    const int maxHp = GetMaxHp();
    bool kill = false;
    const int p = Percent(data->GetOneKillChanceValue());
    // This kill needs full hit points. The roll stands last, so it is made only when the other
    // conditions hold.
    if (p >= 1 && hp == maxHp && mIsCanOneKill_ && BattleServices::OneKillRoll(data) <= p) {
        kill = true;
        dmg = hp;
    }
    if (mIsCanOneKill_) {
        const int q = Percent(data->GetLowHpOneKillChanceValue());
        // Below 30 percent only: 29 of 100 hit points qualifies, 30 of 100 does not. The test of
        // `maxHp` comes before the division it guards.
        if (q >= 1 && maxHp != 0 && static_cast<float>(hp) / static_cast<float>(maxHp) < 0.3f &&
            engine::Random::Range(0, 100) < q) {
            kill = true;
            dmg = hp;
        }
    }

    bool crit = false;
    bool dodged = false;
    double final = 0;
    if (!kill) {
        const int c = Percent(data->GetCritChanceValue());
        // The roll passes at `c` itself too: a chance of 0.05 gives 5, and the values 0 to 5 crit.
        // Rolls draw from the shared random source, so changing their order or conditions changes
        // what a seeded run gives.
        if (c >= 1 && engine::Random::Range(0, 100) <= c) {
            crit = true;
            dmg *= data->GetCritAttackChangeValue();
        }
        const float k = data->GetAttackChangeValue();
        if (k < 0) return;  // a negative attack change drops the hit whole
        if (k != 1) dmg *= k;
        const float m = data->GetMissileAttackChangeValue();
        // The factors build on each other: attack 100 with a crit change of 2, an attack change of
        // 1.5 and a missile change of 0.2 goes to 200, then 300, then 360.
        const double base = m == 0 ? dmg : dmg + dmg * m;

        // Both sums are signed: a value below zero lowers the damage, one above zero raises it.
        double flat = 0;
        double percent = 0;
        // An attacker with this tag skips the object's own flat and percent reductions; the boss,
        // cumulative and poison terms further down still apply to it.
        const bool contact = data->mTagID_ == 99;
        if (!contact) {
            flat += GetReduceHurtValue();
            percent += GetReduceHurtPercentValue();
            if (data->IsBulletAttacker()) {
                flat += GetBulletAttackerReduceHurtValue();
                percent += GetBulletAttackerReduceHurtPercentValue();
            }
            if (data->IsObjectAttacker()) {
                flat += GetObjectAttackerReduceHurtValue();
                percent += GetObjectAttackerReduceHurtPercentValue();
            }
        }
        if (AttackerAndAttackable* family = data->GetAttackFamily(); family && family->IsBossFamily())
            percent += GetBossReduceHurtPercentValue();
        percent += data->GetCumulativeIncreasePercent(data, this);
        for (std::int32_t type : kPoisonTypes)
            if (const BufEffector* poison = GetBufEffectorByType(type)) percent += poison->mAttackChangeValue_;

        // Reductions larger than the damage leave nothing to deal; they never turn into damage or healing.
        const double cost = std::max(base + flat, 0.0);
        // A sum of -1.4 counts as -1, a reduction by the whole.
        const double ratio = std::max(percent, -1.0);
        final = CalculateFinalCostHp(static_cast<float>(cost), static_cast<float>(ratio));
        // A hit that had any damage before reductions costs at least 1. The random extra is added
        // after this floor, so it also comes on top of a fully reduced hit.
        if (base > 0 && final < 1) final = 1;
        final += engine::Random::Range(0, 10);

        mIsDodgeOneAtkTime_ = false;
        // Capped at 90, so even a dodge chance of 1 leaves some hits landing. The roll sits inside
        // the branch for ordinary hits, so a one-hit kill cannot be dodged.
        const int d = std::min(SaturatedInt(std::floor(GetDodgeChanceValue() * 100.0f)), 90);
        if (d >= 1 && engine::Random::Range(0, 100) <= d) {
            dodged = true;
            mIsDodgeOneAtkTime_ = true;
        }
    }

    // Dodged and killing hits come through here as well as ordinary ones, so they can drop a coin
    // too.
    const double s = static_cast<double>(data->GetAttackedDropCoinChangeValue()) * 100.0;
    if (s > 0 && s >= engine::Random::Range(0, 100)) BattleServices::DropExtraCoin(transform()->position(), 1);

    const double be = GetBeAttackChangeValue();
    // Rounded up twice for an ordinary hit: 10.2 becomes 11, and with a change of 0.5 the 5.5
    // becomes 6. A kill is scaled too: at 0.5, an object with 101 hit points loses 51 and lives.
    // The floor of 0 keeps a negative change from healing.
    const int loss = std::max(kill ? CeilToInt(be * hp) : CeilToInt(be * std::ceil(final)), 0);
    if (kill) {
        ChangeHp(-loss, HpChangeTag::eNone);
        ShowOneHitKillText(nullptr);
    } else if (dodged) {
        ShowDodgeText("Miss");
    } else {
        // Only a hit that lands without killing outright starts effects. They are added before the
        // hit points change, so code run by that change already finds them.
        if (data->GetBufCreatorCount() > 0) BufEffectFromCreator(data);
        ChangeHp(-loss, HpChangeTag::eNone);
        if (crit)
            ShowCirtHpReduceText(loss);
        else
            ShowHpReduceText(loss);
    }
}

// ---- elemental effects ----

void BattleObject::BufEffectFromCreator(AttackerAndAttackable* data) {
    if (!data || data->GetBufCreatorCount() == 0) return;
    // A copy: a hit below may add or remove creators of the attacker.
    const EntrySnapshot<BufCreator> creators(*data->GetBufCreatorEnumerator());
    for (const auto& [type, creator] : creators.items()) {
        if (type == static_cast<std::int32_t>(BufType::eZoneDamage)) {
            // The area looks for the layers the attacker's own layer collides with, around the
            // object that was hit and not around the attacker.
            const int mask = engine::Physics2D::GetLayerCollisionMask(data->gameObject()->layer());
            const engine::Vector3 at = transform()->position();
            // Copied out of the shared buffer before any hit: a hit may run an area query of its own.
            const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), 0.5f, mask);
            // The area's hits come from a borrowed attacker that is given the attack value, so
            // they do not run with the original attacker's crit, kill chances and effects. They go
            // through DoBeAttackLogic of each target, which may lead back into this class.
            ScratchAttackerLease scratch;
            if (!BattleServices::PlayerHoldsSkill(StageSkillType::eAddEmitterGroupMissileExplode)) continue;
            scratch->SetAttackValue(data->GetAttackValue());
            area.HitEach(scratch.get());
            continue;
        }
        // A running effect is neither restarted nor stacked: a second fire hit during a burn
        // leaves its timer and strength alone.
        if (HasBufEffectorByType(type)) continue;
        BufEffector be;
        be.InitBy(creator);
        AddBufEffectorByType(type, be);
    }
}

// The effector is stored first, then its looks are added: lasting objects on the anchors, and a
// single hit effect at the object's position.
void BattleObject::AddBufEffectorByType(std::int32_t type, const BufEffector& be) {
    AttackerAndAttackable::AddBufEffectorByType(type, be);
    AddBuffEffectorFx(type);
    AddBuffEffectorHitFx(type, transform());
}

void BattleObject::RemoveBufEffectorByType(std::int32_t type) {
    AttackerAndAttackable::RemoveBufEffectorByType(type);
    // Taken out before the objects go back: storing them may run code that reaches the map. The node and its
    // list are kept for the next effect.
    auto node = mBufFxEffectObjects_.extract(type);
    if (node.empty()) return;
    for (const auto& o : node.mapped()) BattleServices::StoreInPool(o.get());
    node.mapped().clear();
    engine::SpareNodes<decltype(mBufFxEffectObjects_)>::Keep(std::move(node));
}

void BattleObject::AddBuffEffectorFx(int buftype) {
    // An entry in the map means the effect is already shown. It is made only once the prototype is
    // found, so a missing prototype leaves none and a later call tries again.
    if (mBufFxEffectObjects_.count(buftype)) return;
    const std::string& name = BufFxName(buftype);
    if (name.empty()) return;
    engine::GameObject* proto = BattleServices::Prototype(name);
    if (!proto) return;
    auto& list = engine::SpareNodes<decltype(mBufFxEffectObjects_)>::At(mBufFxEffectObjects_, buftype);
    if (mFxPosTranforms_.empty()) {
        if (engine::GameObject* fx = BattleServices::FromPool(proto)) {
            fx->transform()->SetParent(transform(), false);
            fx->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.15f));
            fx->transform()->SetLocalScale(engine::Vector3::one());
            list.emplace_back(fx);
        }
        return;
    }
    // Copied: taking an object from the pool may run code that changes the anchors.
    engine::ScratchVector<engine::Ref<engine::Transform>> anchors;
    anchors->assign(mFxPosTranforms_.begin(), mFxPosTranforms_.end());
    for (const auto& a : *anchors) {
        engine::Transform* anchor = a.get();
        if (!anchor) continue;
        engine::GameObject* fx = BattleServices::FromPool(proto);
        if (!fx) continue;
        fx->transform()->SetParent(anchor, false);
        fx->transform()->SetLocalPosition(engine::Vector3::zero());
        fx->transform()->SetLocalScale(anchor->localScale());
        list.emplace_back(fx);
    }
}

// The hit effect is put into the world without a parent, so it stays where the hit landed while
// the object moves on. It is not noted in the effect map, so RemoveBufEffectorByType leaves it
// alone.
void BattleObject::AddBuffEffectorHitFx(int bufType, engine::Transform* at) {
    const std::string& kind = BufFxName(bufType);
    if (kind.empty() || !at) return;
    // Each kind's hit effect is its effect's name with "_Hit", made the first time and not at every hit.
    static std::map<std::string, std::string, std::less<>> hitNames;
    auto named = hitNames.find(kind);
    if (named == hitNames.end()) named = hitNames.emplace(kind, kind + "_Hit").first;
    const std::string& name = named->second;
    engine::GameObject* proto = BattleServices::Prototype(name);
    if (!proto) return;
    engine::GameObject* fx = BattleServices::FromPool(proto);
    if (!fx) return;
    fx->transform()->SetParent(nullptr, true);
    engine::Vector3 p = at->position();
    p.z -= 0.15f;
    fx->transform()->SetPosition(p);
}

// A burn's fraction is rounded up: 2.5 costs 3 hit points.
int BattleObject::BurnTickDamage(const BufEffector& be) {
    return CeilToInt(be.mAttackValue_);
}

void BattleObject::DoBufLogic(float dt) {
    if (GetBufEffectorCount() == 0) return;
    mBufEffectorTempUseList_.clear();
    // Copied: a burn's HP change may remove effectors (a death handler) while this walks them.
    const EntrySnapshot<BufEffector> effectors(*GetBufEffectorEnumerator());
    for (const auto& [type, stored] : effectors.items()) {
        // The time is advanced on a copy, and the second loop writes it back once all the ticks
        // are done.
        BufEffector be = stored;
        be.mTimer_ += dt;
        // Each tick takes the interval off both the timer and the hold time. With an interval of
        // 0.5 and a hold time of 3, six ticks bring both to 0 and the effect ends after 3 s. One
        // call makes at most one tick: after a step of 1.2 the timer keeps 0.7, and the next call
        // ticks again. With an interval of 0 the timer simply runs up to the hold time.
        if (be.mEffectTriggerDamageInterval_ > 0 && be.mTimer_ >= be.mEffectTriggerDamageInterval_) {
            be.mTimer_ -= be.mEffectTriggerDamageInterval_;
            be.mEffectHoldTime_ -= be.mEffectTriggerDamageInterval_;
            // Only the fire kinds cost hit points here; for the others a tick just uses up time.
            if (be.mType_ == static_cast<std::int32_t>(BufType::eFire) ||
                be.mType_ == static_cast<std::int32_t>(BufType::eFireFromEquip)) {
                const int h = BurnTickDamage(be);
                ChangeHp(-h, HpChangeTag::eBufFire);
                ShowHpReduceText(h);
            }
        }
        mBufEffectorTempUseList_.push_back(be);
    }
    // An effector is written back only if it is still there, so one removed during a burn's hit
    // point change is not brought back by its old copy.
    for (const BufEffector& be : mBufEffectorTempUseList_) {
        if (be.mTimer_ >= be.mEffectHoldTime_)
            RemoveBufEffectorByType(be.mType_);
        else if (BufEffector* running = GetBufEffectorByType(be.mType_))
            *running = be;
    }
    mBufEffectorTempUseList_.clear();
}

// ---- death ----

void BattleObject::DoCheckHpLogic() {
    // The test of IsDead lets a death run once, however often this is called afterwards.
    if (GetHp() >= 1 || IsDead()) return;
    // Ice effects are taken off before the death logic runs, while the other kinds keep their
    // objects until SetDead returns them.
    for (BufType ice : {BufType::eIce, BufType::eIceFromEquip})
        if (HasBufEffectorByType(static_cast<std::int32_t>(ice)))
            RemoveBufEffectorByType(static_cast<std::int32_t>(ice));
    // Runs before SetDead, so the object does not yet count as dead when this logic starts, and
    // OnDead is raised after it.
    DoWhenDeadLogic();
    SetDead(true);
}

void BattleObject::SetDead(bool dead) {
    AttackerAndAttackable::SetDead(dead);
    if (mDelayCallOnDeadTime_ <= 0) {
        RaiseOnDead();
    } else {
        // The object may be destroyed during the delay; the Ref then gives null and OnDead is not
        // raised.
        engine::Ref<BattleObject> self(this);
        mDelayDeadTween_ = engine::Tweens::Sequence().AppendInterval(mDelayCallOnDeadTime_).AppendCallback([self] {
            if (BattleObject* o = self.get()) o->RaiseOnDead();
        });
    }
    // Not tied to the delay: the effect objects go back at once even when OnDead is still to come.
    ReturnAllBufFx();
}

void BattleObject::RaiseOnDead() {
    if (OnDead) OnDead.Invoke(gameObject());
}

void BattleObject::ReturnAllBufFx() {
    // The map is emptied before the objects are stored, so code run by the pool cannot change it
    // during the walk. The clear is needed because a moved-from map may still hold entries.
    auto effects = std::move(mBufFxEffectObjects_);
    mBufFxEffectObjects_.clear();
    for (auto& [type, objects] : effects)
        for (const auto& o : objects) BattleServices::StoreInPool(o.get());
}

// ---- floating texts ----

void BattleObject::ShowHpReduceText(int v) {
    BattleFloatingText::Show(transform(), std::to_string(v), BeAttackEffectType::eEnemyBeAttack);
}

void BattleObject::ShowCirtHpReduceText(int v) {
    BattleFloatingText::Show(transform(), std::to_string(v), BeAttackEffectType::eEnemyCritBeAttack);
}

void BattleObject::ShowDodgeText(const std::string& text) {
    BattleFloatingText::Show(transform(), text, BeAttackEffectType::eMiss);
}

// A null `text`, as DoBeAttackLogic passes for a kill, goes on as an empty string.
void BattleObject::ShowOneHitKillText(const std::string* text) {
    BattleFloatingText::Show(transform(), text ? *text : std::string(), BeAttackEffectType::eWeak);
}

// The collider and anchor lists are not among the reflected fields, as Awake builds them from the
// object's children.
void BattleObject::Reflect(engine::TypeBuilder<BattleObject>& t) {
    t.Base<AttackerAndAttackable>();
    t.Field("mIsCanOneKill_", &BattleObject::mIsCanOneKill_);
    t.Field("mDelayCallOnDeadTime_", &BattleObject::mDelayCallOnDeadTime_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::BattleObject)
