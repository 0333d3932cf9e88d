/*
 * Arms an enemy with a charge and sets it off when that enemy dies. InitWith subscribes to the
 * owner's OnDead, then follows the first link from the enemy's row in table 16 to table 8 and
 * fills in the buff, radius, percentage, model and effect prefab. Burst later reads those values,
 * strikes the area through a leased scratch attacker and places the effect. InitWith has to run
 * first, because it makes both the subscription and the numbers that Burst relies on.
 */
#include "battle/enemies/ExplosionBuff.h"

#include "battle/BattleArea.h"
#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemySupport.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/links/IPlayer.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <array>
#include <exception>

namespace game {

namespace {

constexpr int kEnemyTable = 16;
constexpr int kSkillTable = 8;
constexpr int kRadiusColumn = 3;
constexpr int kFirstElementRow = 19;

struct Element {
    BufType type;
    const char* effect;
};

// Rows 19 to 22 of table 8, then any other row.
constexpr std::array<Element, 5> kElements{{
    {BufType::eFire, "Effect/Particle/Prefabs/ShockWave/FX_ShokeWave_Fire"},
    {BufType::eIce, "Effect/Particle/Prefabs/ShockWave/FX_ShokeWave_Ice"},
    {BufType::eElectric, "Effect/Particle/Prefabs/ShockWave/FX_ShokeWave_Electricity"},
    {BufType::ePoison, "Effect/Particle/Prefabs/ShockWave/FX_ShokeWave_Venom"},
    {BufType::eZoneDamage, "Effect/Particle/Prefabs/ShockWave/FX_ShokeWave_Enemy"},
}};

// Maps a table 8 row to an index valid for kElements: 19 gives 0, 22 gives 3, and 18, 23 or the
// unset -1 give 4, the plain entry. The same index picks the model, so mModelObjects_ must keep
// the order of kElements.
std::size_t EntryOf(int row) {
    return row >= kFirstElementRow && row < kFirstElementRow + 4 ? static_cast<std::size_t>(row - kFirstElementRow) : 4;
}

int PlayerAttack() {
    GameManager* gm = LiveGameManager();
    const IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    return player ? player->GetPlayerBaseAttackValue() : 0;
}

}  // namespace

std::size_t ExplosionBuff::ModelEntry() const {
    return EntryOf(mLinkIndex_);
}

// The subscription is made before any data is read, so an enemy without a link to table 8 still
// bursts, with the radius and percentage left at their defaults of 0.
void ExplosionBuff::InitWith(int EnemyDataIndex, Enemy* o) {
    mOwner_ = o;
    if (o) {
        // The callback holds a Ref instead of a raw pointer, so a death reported after this
        // component is gone finds null and does nothing.
        engine::Ref<ExplosionBuff> self(this);
        mOwnerDeath_ = o->OnDead.Subscribe([self](engine::GameObject*) {
            if (ExplosionBuff* e = self.get()) e->Burst();
        });
    }
    GameManager* gm = LiveGameManager();
    const GameDataContainer* kesh = gm ? gm->GetKeshEditorData().get() : nullptr;
    if (!kesh) return;
    const int links = kesh->GetGameDataLinkCount(kEnemyTable, EnemyDataIndex);
    for (int i = 0; i < links; ++i) {
        const auto link = kesh->GetGameDataLinkList(kEnemyTable, EnemyDataIndex, i);
        // Links to other tables are passed over. The first one to table 8 is used and the method
        // returns at the end of that pass, so later links have no effect.
        if (!link || std::get<0>(*link) != kSkillTable) continue;
        const int n = std::get<1>(*link);
        const std::vector<int>& values = std::get<2>(*link);
        const int a = values.size() > 0 ? values[0] : 0;
        const int b = values.size() > 1 ? values[1] : 0;
        const Element& element = kElements[EntryOf(n)];
        try {
            mBuff_ = GameRunningData::CreateBufCreatorFrom(static_cast<int>(element.type), n, a, b);
            mDamageRadius_ = static_cast<float>(kesh->GetGameDataInt(kSkillTable, n, kRadiusColumn)) * 0.0039f;
        } catch (const std::exception& e) {
            engine::Log::Warning("ExplosionBuff on " + gameObject()->name() + ": table 8 row " + std::to_string(n) +
                                 " does not read (" + e.what() + "); it bursts with no radius");
            // The buff may already be filled when the radius read throws, so it is replaced as a
            // whole and keeps only the element's type.
            mBuff_ = BufCreator{};
            mBuff_.mType_ = static_cast<int>(element.type);
            mDamageRadius_ = 0;
        }
        // This guards the division below: b is the divisor of the buff's attack value, and a link
        // with fewer than two values gives b = 0.
        if (b <= 0) {
            engine::Log::Warning("ExplosionBuff on " + gameObject()->name() + ": the link to table 8 row " +
                                 std::to_string(n) + " has value 1 = " + std::to_string(b) +
                                 ", not above 0; its burst deals no damage");
            mBuff_.mAttackValue_ = 0;
        } else {
            // With a player attack of 200, a = 50 and b = 100 this gives 200 * 50 / 100 = 100. The
            // casts keep the fraction that integer division would drop.
            mBuff_.mAttackValue_ = static_cast<float>(PlayerAttack()) * static_cast<float>(a) / static_cast<float>(b);
        }
        // The row must be stored before ChangeBuff and ModelEntry run, since both derive the model
        // from it.
        mLinkIndex_ = n;
        ChangeBuff();
        mEffectParticlePrefab_ = engine::Resources::Load<engine::GameObject>(element.effect);
        // Integer division: b = 505 gives 50 percent, and b from 1 to 9 gives 0.
        mAtkPercent_ = b > 0 ? b / 10 : 0;
        if (Enemy* owner = mOwner_.get()) {
            const std::size_t entry = ModelEntry();
            engine::GameObject* chosen = entry < mModelObjects_.size() ? mModelObjects_[entry].get() : nullptr;
            EnemyAnimatorController* controller =
                chosen ? chosen->GetComponentInChildren<EnemyAnimatorController>(true) : nullptr;
            // The owner is pointed at the animator of the variant now shown, and gets null when
            // the list has no such entry or the model carries no controller.
            owner->mEnemyAnimatorController_ = controller;
            if (controller) controller->InitData();
        }
        return;
    }
}

void ExplosionBuff::ChangeBuff() {
    const std::size_t shown = ModelEntry();
    for (std::size_t i = 0; i < mModelObjects_.size(); ++i)
        if (engine::GameObject* m = mModelObjects_[i].get()) m->SetActive(i == shown);
}

void ExplosionBuff::Burst() {
    // The flag is set before any damage is dealt, so a second call, even one made from within the
    // burst, returns here.
    if (mBurst_) return;
    mBurst_ = true;
    mOwnerDeath_.Reset();
    GameManager* gm = LiveGameManager();
    const IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    const engine::Vector3 at = transform()->position();
    if (player) {
        const BattleArea area =
            BattleArea::Overlap({at.x, at.y}, mDamageRadius_, engine::LayerMask::GetMask({"Enemy"}));
        ScratchAttackerLease scratch;
        if (scratch) {
            // A percentage of 50 and a base attack of 200 give 50 * 0.01 * 200 = 100.
            scratch->SetAttackValue(static_cast<float>(mAtkPercent_) * 0.01f *
                                    static_cast<float>(player->GetPlayerBaseAttackValue()));
            // The plain charge deals its damage without attaching a buff; the four elements attach
            // theirs.
            if (mBuff_.mType_ != static_cast<int>(BufType::eZoneDamage)) scratch->AddBufCreatorByType(mBuff_);
            area.HitEach(scratch.get());
        }
    }
    // The effect does not depend on the player: without one the damage is skipped and the effect
    // still appears.
    if (engine::GameObject* prefab = mEffectParticlePrefab_.get()) {
        if (engine::GameObject* fx = BattleServices::FromPool(prefab)) {
            engine::GameObject* node = gm ? gm->GetRegisterGameObject("EffectNode") : nullptr;
            fx->transform()->SetParent(node ? node->transform() : nullptr, false);
            const Enemy* owner = mOwner_.get();
            fx->transform()->SetPosition(owner ? owner->transform()->position() : at);
            fx->transform()->SetLocalScale({2, 2, 1});
        }
    }
}

// Only the models are reflected; the other public fields are filled by InitWith.
void ExplosionBuff::Reflect(engine::TypeBuilder<ExplosionBuff>& t) {
    t.Field("mModelObjects_", &ExplosionBuff::mModelObjects_);
}

ENGINE_REGISTER_TYPE(ExplosionBuff)

}  // namespace game
