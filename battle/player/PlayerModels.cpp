// The fighter's plane model (start, plane switch, the super plane), its effect objects and aiming-mark loop, and
// the planes of a world-boss battle.
#include "battle/BattleServices.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerHpbar.h"
#include "battle/player/PlayerInWorldBoss.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/TransformExtension.h"
#include "framework/VornExtensions.h"
#include "model/GameRunningData.h"
#include "model/items/ArmorGoodData.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Projector.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

// Table and column numbers for the game data container. The plane table gives the model and shadow
// paths, and its links lead to rows of the special table, which hold a group path and a ratio.
// kWeaponStartGroupColumn is read from the weapon's row for the world-boss planes.
constexpr int kPlaneTable = 1;
constexpr int kPlaneModelColumn = 0;
constexpr int kPlaneShadowColumn = 4;
constexpr int kSpecialTable = 53;
constexpr int kSpecialGroupColumn = 0;
constexpr int kSpecialRatioColumn = 1;
constexpr int kWeaponStartGroupColumn = 1;
// SetPlaneModel gives each new model this name, which lets PlaneModel find it by search when the
// stored reference is empty.
constexpr const char* kModelNodeName = "PlaneModelNode";
constexpr const char* kShadowDummy = "shadowDummy";
constexpr const char* kShadowProjectorName = "ShadowProjector";
constexpr const char* kSuperPlaneKey = "Planes/Fighter_Red_sp";
constexpr const char* kSuperWeapon = "EmiterGroups/Super_Weapon";
// The world-boss planes' weapons come this long after their plane.
constexpr float kExPlaneWeaponDelay = 1;

// Null without a live game manager or without loaded data, so each caller tests the result before
// reading a table.
GameDataContainer* Vorn() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetVornEditorData().get() : nullptr;
}

// Reads one cell and turns both missing data and a failed lookup into an empty string, so callers
// have a single case to test. A thrown lookup is logged with its table, row and column; the last
// argument only labels that message.
std::string VornCell(int table, int row, int column, const char* what) {
    GameDataContainer* vorn = Vorn();
    if (!vorn) return {};
    try {
        return std::string(vorn->GetGameDataString(table, row, column));
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player {}: table {} row {} column {}: {}", what, table, row, column, e.what());
        return {};
    }
}

// The world-boss attack factor of n owned planes.
float WorldBossFactor(std::size_t n) {
    // Two planes give 1, three to eight give 1.05, and nine or more give 1.1.
    return n < 3 ? 1.0f : (n <= 8 ? 1.05f : 1.1f);
}

}  // namespace

// Returns the stored model, or searches the children by name once the reference is empty and keeps
// what it finds. The result is null when there is no such node.
engine::GameObject* Player::PlaneModel() {
    if (!mPlaneModel_)
        if (engine::Transform* t = VornExtensions::FindRecursive(transform(), kModelNodeName))
            mPlaneModel_ = t->gameObject();
    return mPlaneModel_.get();
}

// Replaces the current model and destroys the old one at once, so two nodes with the same name
// don't remain under the fighter. The new model is renamed only after the old one has been looked
// up, which keeps the search from matching it by the name given here. Passing the current model
// again leaves it alive.
void Player::SetPlaneModel(engine::GameObject* model) {
    engine::GameObject* old = PlaneModel();
    if (old && old != model) engine::Object::DestroyImmediate(old);
    mPlaneModel_ = model;
    if (model) model->SetName(kModelNodeName);
}

// Connects a freshly placed model to the fighter: hits on its trigger go to this Player, its
// collider becomes the one the fighter switches, and its material nodes replace those of the
// former model. The searches pass true to take in inactive children as well.
void Player::TakeModelParts(engine::GameObject* model) {
    if (auto* receiver = model->GetComponentInChildren<BeAttackTrigger>(true)) receiver->mTaget_ = this;
    if (auto* collider = model->GetComponentInChildren<engine::Collider2D>(true)) mColliderCom_ = collider;
    mModelMaterialNodes_.clear();
    for (ModelMaterialNode* node : model->GetComponentsInChildren<ModelMaterialNode>(true))
        mModelMaterialNodes_.emplace_back(node);
}

// Puts the plane's shadow material on a projector and on the model's shadow dummy. With
// addProjector false it uses the projector on the fighter's own object; with true it uses one
// inside the model and creates it if needed, as several world-boss planes can't share the
// fighter's. An empty path ends quietly, while a path that doesn't load is logged.
void Player::ApplyShadow(engine::GameObject* model, const PlayerPlaneData& plane, bool addProjector) {
    const std::string path = VornCell(kPlaneTable, plane.mDataIndex_, kPlaneShadowColumn, "shadow");
    if (path.empty()) return;
    const auto material = engine::Resources::Load<engine::Material>(path);
    if (!material) {
        engine::Log::Warningf("Player shadow: table {} row {} column {}: \"{}\" is not a material", kPlaneTable,
                              plane.mDataIndex_, kPlaneShadowColumn, path);
        return;
    }
    auto* projector = addProjector ? model->GetComponentInChildren<engine::Projector>(true)
                                   : gameObject()->GetComponent<engine::Projector>();
    if (!projector && addProjector) {
        // The half turn is the projection's: on the plane's own transform it would turn the plane and its guns
        // round, so the projector gets a child of its own.
        engine::GameObject* holder = engine::GameObject::Create(kShadowProjectorName, model->transform());
        holder->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 180));
        projector = holder->AddComponent<engine::Projector>();
        projector->SetOrthographic(true);
        projector->SetOrthographicSize(0.3f);
    }
    if (projector) projector->SetMaterial(material);
    // Runs whether or not a projector was found, so a model with only a dummy mesh still gets its
    // shadow material.
    if (engine::Transform* dummy = TransformExtension::GetChildByName(model->transform(), kShadowDummy, false))
        if (auto* mr = dummy->gameObject()->GetComponent<engine::MeshRenderer>()) mr->SetMaterial(material);
}

// Adds the plane's skills to the running data, with the select skill first when asked for. Both
// plane loading routines call this after their model is in place, so a model that fails to load
// grants nothing.
void Player::GrantPlaneSkills(const PlayerPlaneData& plane, bool selectSkill) {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    if (selectSkill) {
        if (auto skill = BaseItemData::CreateBaseItem<StageSkill>(ItemTable::kStageSkill,
                                                                  static_cast<int>(StageSkillType::ePlane_SelectSkill)))
            rd->AddStageSkillToPlayer(skill, false, false);
    }
    for (std::size_t i = 0; i < plane.mSkillList_.size(); ++i) {
        auto skill = BaseItemData::CreateBaseItem<StageSkill>(ItemTable::kStageSkill, plane.mSkillList_[i]);
        if (!skill) continue;
        // Extra values are matched to skills by position, and that list may be shorter than the
        // skill list. An empty entry or one starting with 0 keeps the values the skill was created
        // with: {3, 5} is applied, {0, 5} is not.
        if (i < plane.mSkillExtraLinkValues.size() && !plane.mSkillExtraLinkValues[i].empty() &&
            plane.mSkillExtraLinkValues[i].front() != 0)
            skill->SetLinkValues(plane.mSkillExtraLinkValues[i]);
        rd->AddStageSkillToPlayer(skill, false, false);
    }
}

// Follows the plane row's links into the special table and gives each group asset found there to
// the special emitter group. It returns false without data, without the group object or without
// links. True means the row has links, even if none of them loaded, so callers refresh the numbers
// in that case too.
bool Player::LoadSpecialGroups(const PlayerPlaneData& plane) {
    GameDataContainer* vorn = Vorn();
    BulletEmitterGroup* group =
        mSpecialEmitterGroupObj_ ? mSpecialEmitterGroupObj_->GetComponent<BulletEmitterGroup>() : nullptr;
    if (!vorn || !group) return false;
    const int links = vorn->GetGameDataLinkCount(kPlaneTable, plane.mDataIndex_);
    if (links < 1) return false;
    for (int i = 0; i < links; ++i) {
        const auto link = vorn->GetGameDataLink(kPlaneTable, plane.mDataIndex_, i);
        // A plane row can link to other tables as well; those links are passed over.
        if (!link || std::get<0>(*link) != kSpecialTable) continue;
        const int row = std::get<1>(*link);
        std::string path;
        float ratio = 0;
        try {
            path = std::string(vorn->GetGameDataString(kSpecialTable, row, kSpecialGroupColumn));
            ratio = vorn->GetGameDataFloat(kSpecialTable, row, kSpecialRatioColumn);
        } catch (const std::exception& e) {
            engine::Log::Warningf("Player special group: table {} row {} (linked from table {} row {}): {}",
                                  kSpecialTable, row, kPlaneTable, plane.mDataIndex_, e.what());
            // A bad row costs only its own link, and the loop goes on with the rest.
            continue;
        }
        const auto asset = path.empty() ? nullptr : engine::Resources::Load<BulletEmitterGroupAsset>(path);
        if (!asset) {
            engine::Log::Warningf("Player special group: table {} row {} column {}: \"{}\" loads no group asset",
                                  kSpecialTable, row, kSpecialGroupColumn, path);
            continue;
        }
        GiveGroupAsset(*group, asset.get());
        // The key is the group itself, so with several usable links the ratio of the last one is
        // what the map holds.
        mSpecialBulletEmitterGroupSaver_[group] = ratio;
    }
    return true;
}

// Builds the fighter's first model as a coroutine: effect, asynchronous load, placement, skills,
// then the special emitter group. Each failure before placement ends the routine, leaving the
// present model as it was and creating no special group.
engine::Routine Player::InitPlayerModel() {
    GameRunningData* rd = LiveRunningData();
    const auto plane = rd ? rd->GetPlayerPlaneData() : nullptr;
    if (!Vorn() || !plane) co_return;
    InitPlaneFxEffect(*plane);
    const std::string key = VornCell(kPlaneTable, plane->mDataIndex_, kPlaneModelColumn, "model");
    if (key.empty()) {
        engine::Log::Warningf("Player model: table {} row {} names no model", kPlaneTable, plane->mDataIndex_);
        co_return;
    }
    // The request itself can be null, so it is tested before the wait and again before the asset
    // is taken from it.
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
    if (request) co_await request;
    engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
    if (!templ) {
        engine::Log::Warningf("Player model: \"{}\" (table {} row {}) does not load", key, kPlaneTable,
                              plane->mDataIndex_);
        co_return;
    }
    engine::GameObject* model = engine::Object::Instantiate(templ, transform());
    SetPlaneModel(model);
    model->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    model->transform()->SetLocalScale(engine::Vector3::one());
    ApplyShadow(model, *plane, false);
    TakeModelParts(model);
    GameManager* gm = LiveGameManager();
    const bool selectSkill =
        gm && (gm->IsGoldVip() || gm->IsBoughtDistinguishedMonthCard()) && !BattleServices::IsPvpStage();
    GrantPlaneSkills(*plane, selectSkill);
    InitFXPos();
    // LoadSpecialGroups returns false without this object and its BulletEmitterGroup, so both must
    // exist before the call below. ReloadPlaneModel later empties and reuses the same object.
    engine::GameObject* special = engine::GameObject::Create("SpecialEmitterGroup", transform());
    special->SetTag("PlayerEmitterGroup");
    special->SetLayer(gameObject()->layer());
    special->transform()->SetLocalPosition(engine::Vector3::zero());
    special->AddComponent<BulletEmitterGroup>();
    mSpecialEmitterGroupObj_ = special;
    if (LoadSpecialGroups(*plane)) RefreshPlayerData(false, true);
}

void Player::ChangePlaneData(PlayerPlaneData& data) {
    GameRunningData* rd = LiveRunningData();
    std::shared_ptr<PlayerPlaneData> plane;
    if (rd) {
        const auto& all = rd->GetAllPlaneDataDic();
        const auto it = all.find(data.mDataIndex_);
        // The dictionary's own pointer is shared only when it holds this very object; an equal row
        // number isn't enough. Otherwise the data is copied, because the coroutine goes on after
        // this call returns and can't rely on the caller's reference.
        if (it != all.end() && it->second.get() == &data) plane = it->second;
    }
    if (!plane) plane = std::make_shared<PlayerPlaneData>(data);
    mModelRoutine_ = StartCoroutine(ReloadPlaneModel(plane));
}

// Swaps the model during play. The shared pointer is taken by value, so the coroutine keeps the
// plane data alive across the wait. The old model stays in place until the new one has loaded, and
// a failed load keeps it, though the plane effect has already been changed by then.
engine::Routine Player::ReloadPlaneModel(std::shared_ptr<PlayerPlaneData> planeData) {
    if (!planeData || !Vorn()) co_return;
    InitPlaneFxEffect(*planeData);
    const std::string key = VornCell(kPlaneTable, planeData->mDataIndex_, kPlaneModelColumn, "model");
    if (key.empty()) {
        engine::Log::Warningf("Player model: table {} row {} names no model", kPlaneTable, planeData->mDataIndex_);
        co_return;
    }
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
    if (request) co_await request;
    engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
    if (!templ) {
        engine::Log::Warningf("Player model: \"{}\" (table {} row {}) does not load", key, kPlaneTable,
                              planeData->mDataIndex_);
        co_return;
    }
    engine::GameObject* model = engine::Object::Instantiate(templ, transform());
    SetPlaneModel(model);
    model->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    ApplyShadow(model, *planeData, false);
    TakeModelParts(model);
    GameManager* gm = LiveGameManager();
    GrantPlaneSkills(*planeData, gm && gm->IsGoldVip());
    // The former plane's ratio and emitters go before the new links are read, so a plane without
    // special groups ends up with none.
    mSpecialBulletEmitterGroupSaver_.clear();
    if (engine::GameObject* special = mSpecialEmitterGroupObj_.get()) {
        engine::Transform* t = special->transform();
        // Counts down because DestroyImmediate removes the child at once and shifts those after
        // it. Going upward would skip every second child.
        for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(t->GetChild(i)->gameObject());
        // The list still refers to the emitters just destroyed, so it is emptied with them.
        if (auto* group = special->GetComponent<BulletEmitterGroup>()) group->mBulletEmitterObjects_.clear();
    }
    // The new special group fires with the refreshed numbers and the plane's pause state.
    if (LoadSpecialGroups(*planeData)) {
        RefreshPlayerData(false, false);
        SetEmitterPause(mEmitterPause_);
    }
    GameRunningData* rd = LiveRunningData();
    if (const auto ghost = rd ? rd->GetGettedStageSkillByType(StageSkillType::eCreateGhost) : nullptr) {
        // Ghosts made for the former plane are removed and rebuilt from the new one by running the
        // skill once per level: at level 2, Execute runs twice.
        DestroyAllPlantoms();
        for (int i = 0; i < ghost->mLv_; ++i) ghost->Execute();
    }
}

void Player::TransToSuperPlane() {
    StartCoroutine(SuperPlaneRoutine());
}

// Puts the super plane in place of the current model, then swaps the main weapon, raises the
// attack and heals. If the model doesn't load, none of this happens. If only the weapon group is
// missing, the old weapon stays and the later steps still run.
engine::Routine Player::SuperPlaneRoutine() {
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(kSuperPlaneKey);
    if (request) co_await request;
    engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
    if (!templ) {
        engine::Log::Warningf("Player super plane: \"{}\" does not load", kSuperPlaneKey);
        co_return;
    }
    engine::GameObject* model = engine::Object::Instantiate(templ, transform());
    SetPlaneModel(model);
    model->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    if (auto* receiver = model->GetComponentInChildren<BeAttackTrigger>(true)) receiver->mTaget_ = this;
    if (auto* collider = model->GetComponentInChildren<engine::Collider2D>(true)) mColliderCom_ = collider;
    if (BulletEmitterGroup* main = mMainEmitterGroup_.get()) {
        if (const auto asset = engine::Resources::Load<BulletEmitterGroupAsset>(kSuperWeapon)) {
            GiveGroupAsset(*main, asset.get());
            main->SetAttackValue(mAttackVal_);
        } else {
            engine::Log::Warningf("Player super plane: \"{}\" loads no group asset", kSuperWeapon);
        }
    }
    // Changes the stored base, so it lasts and would compound: 100 becomes 300, and 900 on a
    // second run. It comes before RefreshPlayerData so that the refresh sees the new base.
    mPlayerBaseAttackValue_ *= 3;
    RefreshPlayerData(true, true);
    // mMaxHp() is read after the refresh, so the amount follows the maximum as it stands then.
    ChangeHp(mMaxHp(), HpChangeTag::eNone);
    if (GameManager* gm = LiveGameManager()) gm->DoFirstTimeDotLogic("FirstTime4_NewAircraft");
}

// Replaces the armor's effect object. The old one is destroyed first and the field cleared, so
// taking the armor off, or wearing one without an effect path, leaves no effect. Calling it again
// with the same armor rebuilds the effect and doesn't stack a second one.
void Player::InitPlayerFxEffect() {
    if (engine::GameObject* old = mEquipArmorFxEffect.get()) engine::Object::Destroy(old);
    mEquipArmorFxEffect = nullptr;
    GameRunningData* rd = LiveRunningData();
    const auto armor = rd ? rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eArmor) : nullptr;
    const std::string path = armor ? armor->GetSpecialShowFXEffect() : std::string();
    if (path.empty()) return;
    const auto fx = engine::Resources::Load<engine::GameObject>(path);
    if (!fx) {
        engine::Log::Warningf("Player armor effect: \"{}\" is not a scene object", path);
        return;
    }
    mEquipArmorFxEffect = engine::Object::Instantiate(fx.get(), transform());
}

// Does the same for the plane's effect. Both model routines call it before the model load, so the
// new effect can appear ahead of its plane. A path that doesn't load leaves the fighter without an
// effect and logs nothing.
void Player::InitPlaneFxEffect(const PlayerPlaneData& planeData) {
    if (engine::GameObject* old = mPlaneSpecialFxEffect.get()) engine::Object::Destroy(old);
    mPlaneSpecialFxEffect = nullptr;
    const std::string& path = planeData.PlaneFxEffect();
    if (path.empty()) return;
    const auto fx = engine::Resources::Load<engine::GameObject>(path);
    if (!fx) return;
    mPlaneSpecialFxEffect = engine::Object::Instantiate(fx.get(), transform());
}

// Chooses the aiming mark's next loop when called back: the focus object's skeleton while an enemy
// is near, otherwise the crosshair's. Without a focus object it does nothing, even for the
// crosshair.
void Player::SkeloCallBack(engine::TrackEntry* /*trackEntry*/) {
    engine::GameObject* focus = mFireFocusObject_.get();
    if (!focus) return;
    const auto loop = [](engine::SkeletonAnimation* skelo, const char* name) {
        if (!skelo || !skelo->animationState()) return;
        // Clears the tracks first, so that the looping animation on track 0 is the only one
        // playing.
        skelo->animationState()->ClearTracks();
        skelo->animationState()->SetAnimation(0, name, true);
    };
    if (mIsNearEnemy_) {
        loop(focus->GetComponentInChildren<engine::SkeletonAnimation>(true), "jizhong_03");
    } else if (engine::Transform* crosshair = mCrosshairTransform_.get()) {
        loop(crosshair->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true), "jizhong_01");
    }
}

// Places every unlocked plane under the fighter, which serves as their carrier. The planes load
// one after another, each waiting for its own model, so they can appear on different frames.
engine::Routine Player::InitAllPlaneInWorldBoss() {
    if (auto* director = gameObject()->GetComponent<engine::PlayableDirector>()) {
        for (const engine::PlayableBinding& output : director->outputs()) {
            if (output.streamName != "ActivationTrack") continue;
            // Unbinds the first activation track only, so the director no longer has an object to
            // switch through that track.
            director->ClearGenericBinding(output.sourceObject);
            break;
        }
    }
    // The carrier's own shadow is turned off, as each plane gets its own through ApplyShadow
    // below.
    if (auto* projector = gameObject()->GetComponent<engine::Projector>()) projector->SetEnabled(false);
    GameRunningData* rd = LiveRunningData();
    if (!Vorn() || !rd) co_return;
    // Held as a copy because the loop waits in between, and planes unlocked or changed meanwhile
    // must not disturb the iteration.
    const auto planes = rd->GetAllUnLockPlaneDataDic();
    auto weapon = std::make_shared<WeaponGoodData>();
    weapon->Init(ItemTable::kWeapon, 0, 0, 0);
    weapon->mNew_ = false;
    const std::string weaponGroup = VornCell(3, weapon->mDataIndex_, kWeaponStartGroupColumn, "world-boss weapon");
    const float factor = WorldBossFactor(planes.size());
    int i = 0;
    for (const auto& [index, plane] : planes) {
        const std::string key = VornCell(kPlaneTable, plane->mDataIndex_, kPlaneModelColumn, "model");
        const auto request = key.empty() ? nullptr : KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
        if (request) co_await request;
        engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
        if (!templ) {
            engine::Log::Warningf("Player world-boss plane: \"{}\" (table {} row {}) does not load", key, kPlaneTable,
                                  plane->mDataIndex_);
            // A model that doesn't load ends the whole routine: planes already placed stay, later
            // ones aren't created, and the carrier's bar isn't removed.
            co_return;
        }
        engine::GameObject* ex = engine::Object::Instantiate(templ);
        auto* body = ex->AddComponent<PlayerInWorldBoss>();
        float hp = std::ceil(static_cast<float>(plane->GetHpValue()));
        // From six planes on, each gets 5% more hit points, rounded up: 101 becomes 106.05 and
        // then 107. With five or fewer it stays 101.
        if (planes.size() >= 6) hp = std::ceil(hp * 1.05f);
        body->InitWith(this, static_cast<int>(hp), ex);
        ApplyShadow(ex, *plane, true);
        ex->SetName("ExPlane_" + std::to_string(i));
        ex->transform()->SetParent(transform(), false);
        // Positions go by the order of placement, the same i that numbers the object names, and
        // not by the plane's key in the dictionary.
        if (static_cast<std::size_t>(i) < _ExPlanePosList.size()) {
            ex->transform()->SetLocalPosition(_ExPlanePosList[static_cast<std::size_t>(i)]);
        } else {
            engine::Log::Warningf("Player: no world-boss plane position {} (the plane has {}); it flies at the carrier",
                                  i, _ExPlanePosList.size());
            ex->transform()->SetLocalPosition(engine::Vector3::zero());
        }
        engine::Ref<Player> self(this);
        engine::Ref<engine::GameObject> exRef(ex);
        // Worked out now and captured by value, so later changes to the plane data don't reach the
        // weapon. With four planes and an attack of 200 it is 1.05 × 200 = 210.
        const float attack = factor * static_cast<float>(plane->GetAtkValue());
        engine::Tweens::Sequence()
            .AppendInterval(kExPlaneWeaponDelay)
            .AppendCallback([self, exRef, attack, weaponGroup] {
                // The fighter or the plane may be gone when the delay ends, so both are held as
                // Refs and tested. The link to the plane also ties the sequence to the plane's
                // life.
                if (!self || !exRef) return;
                engine::GameObject* go = engine::GameObject::Create("MainEmitterGroup", exRef->transform());
                go->SetTag("PlayerEmitterGroup");
                go->SetLayer(self->gameObject()->layer());
                go->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
                go->transform()->SetLocalScale(engine::Vector3::one());
                auto* group = go->AddComponent<BulletEmitterGroup>();
                const auto asset =
                    weaponGroup.empty() ? nullptr : engine::Resources::Load<BulletEmitterGroupAsset>(weaponGroup);
                if (asset) GiveGroupAsset(*group, asset.get());
                group->SetAttackValue(attack);
                // The weapon starts paused. The longer delay set up in InitWith ends with
                // SetEmitterPause(false) on the carrier, and the group is added to the carrier's
                // list here.
                group->SetPauseAllEmitters(true);
                self->_ExPlaneBulletEmitterGroup.emplace_back(group);
            })
            .SetLink(ex);
        ++i;
    }
    // Must wait until the loop is done, because InitWith clones this bar for each plane. Destroyed
    // earlier, it would leave the remaining planes without a bar and without the callback that
    // resumes the weapons.
    if (PlayerHpbar* bar = mHpBar_.get()) engine::Object::Destroy(bar->gameObject());
}

}  // namespace game
