// The wingmen beside the fighter (two slot wingmen and the extra ones battle skills add) and its phantom copies.
#include "battle/player/Plantom.h"
#include "battle/player/Player.h"
#include "battle/player/WingmanBase.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

// Columns of the wingman rows: the kind (first container), the model key and the weapon groups (second).
constexpr int kWingmanTable = 2;
constexpr int kWingmanModelColumn = 0;
constexpr int kExtraWingmanGroupColumn = 2;
constexpr int kPlaneTable = 1;
constexpr int kPlaneModelColumn = 0;
constexpr int kWeaponTable = 3;
constexpr int kWeaponStartGroupColumn = 1;
constexpr float kBankAngle = 30;

enum class WingmanKind { eFiring, eBody, eNone };

// Kinds 0 and -1 fire, 1 is a body, and other values mean no behaviour. The start value 2 survives
// a failed lookup, so a row without the column ends as eNone after a warning.
WingmanKind KindOf(const WingmanGoodData& w) {
    int kind = 2;
    try {
        kind = BaseItemData::GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_Drones, w.mDataIndex_,
                                                          GameDataId::GD_ID_Drones_Kind_Int);
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player wingman: table {} row {} has no kind column 17 ({}); no wingman behaviour",
                              kWingmanTable, w.mDataIndex_, e.what());
    }
    if (kind == 0 || kind == -1) return WingmanKind::eFiring;
    return kind == 1 ? WingmanKind::eBody : WingmanKind::eNone;
}

// Turns a missing container or a failed lookup into an empty string, so callers need only test for
// emptiness. The last parameter just names the purpose in the warning.
std::string VornString(int table, int row, int column, const char* what) {
    GameManager* gm = LiveGameManager();
    const auto vorn = gm ? gm->GetVornEditorData() : engine::Ref<GameDataContainer>();
    if (!vorn) return {};
    try {
        return std::string(vorn->GetGameDataString(table, row, column));
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player {}: table {} row {} column {}: {}", what, table, row, column, e.what());
        return {};
    }
}

}  // namespace

// Number of extra wingmen per side. The left half of the offsets comes first: six offsets give 3,
// with indexes 0 to 2 on the left and 3 to 5 on the right. An empty list also gives 3.
int Player::MaxWingmanCount() const {
    return mAddWingmanOffset_.empty() ? 3 : static_cast<int>(mAddWingmanOffset_.size() / 2);
}

// The holder hangs under the plane's parent, not under the plane, so it can trail behind while
// DoWingmanLogic moves it. The offset sets its starting place in world space.
engine::Transform* Player::MakeWingmanHolder(const std::string& name, const engine::Vector3& offset) {
    engine::GameObject* holder = engine::GameObject::Create(name, transform()->parent());
    holder->SetTag("PlayerEmitterGroup");
    holder->SetLayer(gameObject()->layer());
    holder->transform()->SetPosition(transform()->position() + offset);
    return holder->transform();
}

// The group reference is filled in when empty, first from a component already on the holder,
// otherwise from a new one. A path that loads nothing leaves the group's asset and attack change
// as they were.
BulletEmitterGroup* Player::GiveWingmanGroup(engine::Transform* holder, engine::Ref<BulletEmitterGroup>& group,
                                             const std::shared_ptr<WingmanGoodData>& wingman, int column) {
    if (!group) {
        auto* g = holder->gameObject()->GetComponent<BulletEmitterGroup>();
        group = g ? g : holder->gameObject()->AddComponent<BulletEmitterGroup>();
    }
    const std::string path = VornString(kWingmanTable, wingman->mDataIndex_, column, "wingman group");
    const auto asset = path.empty() ? nullptr : engine::Resources::Load<BulletEmitterGroupAsset>(path);
    if (asset) {
        GiveGroupAsset(*group, asset.get());
        group->SetAttackChangeValue(static_cast<float>(wingman->mFinalDmgPercentVal_) / 100);
    } else {
        engine::Log::Warningf("Player wingman: table {} row {} column {}: \"{}\" loads no group asset", kWingmanTable,
                              wingman->mDataIndex_, column, path);
    }
    return group.get();
}

// Builds the model and then, by kind, a weapon group or a body behaviour. Parameters are taken by
// value because the coroutine can be suspended while the model loads. The loaded flag lives in the
// awaiting caller, and it turns false when a named model fails or the holder is gone.
engine::Routine Player::BuildWingman(engine::Ref<engine::Transform> holder, std::shared_ptr<WingmanGoodData> wingman,
                                     engine::Vector3 offset, int slot, bool* loaded) {
    // slot: 0 left, 1 right, 2 + i extra wingman i.
    *loaded = true;
    const WingmanKind kind = KindOf(*wingman);
    // Still counts as loaded, so a left wingman of this kind does not keep the right one from
    // being built.
    if (kind == WingmanKind::eNone) co_return;
    const std::string key = VornString(kWingmanTable, wingman->mDataIndex_, kWingmanModelColumn, "wingman model");
    engine::GameObject* model = nullptr;
    if (!key.empty()) {
        const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
        if (request) co_await request;
        // The holder is tested after the wait, since it can be destroyed while the model loads.
        engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
        if (!templ || !holder) {
            engine::Log::Warningf("Player wingman: the model \"{}\" does not load", key);
            *loaded = false;
            co_return;
        }
        model = engine::Object::Instantiate(templ, holder.get());
        model->transform()->SetLocalPosition(engine::Vector3::zero());
    } else {
        engine::Log::Warningf("Player wingman: table {} row {} names no model", kWingmanTable, wingman->mDataIndex_);
    }
    // A firing wingman gets its group even when the row names no model. Slots 0 and 1 pass index
    // 1, which their setters turn into column 2, the column extra wingmen use as well. Slot 5
    // stands for extra wingman 3.
    if (kind == WingmanKind::eFiring) {
        if (slot == 0)
            SetLeftWingmanEmitterGroupByIndex(1);
        else if (slot == 1)
            SetRightWingmanEmitterGroupByIndex(1);
        else
            SetAddWingmanEmitterGroupByIndex(slot - 2);
        co_return;
    }
    if (!model) co_return;
    // The holder is parked at the world origin and stays there, because DoWingmanLogic skips
    // holders whose body is registered below. The body gets the offset through Init instead.
    holder->SetPosition(engine::Vector3::zero());
    auto* body = model->GetComponentInChildren<WingmanBase>(true);
    if (!body) {
        engine::Log::Warningf("Player wingman: the body model \"{}\" carries no wingman behaviour", key);
        co_return;
    }
    body->Init(this, offset, mWingmanFollowRate_, mRotateSpeed_);
    if (slot == 0)
        mLeftWingmanBase_ = body;
    else if (slot == 1)
        mRightWingmanBase_ = body;
    else
        mAddWingmanBase_[slot - 2] = body;
    // A pause may have begun while the model was loading, when SetEmitterPause could not yet reach
    // this body.
    body->SetPause(mEmitterPause_);
}

engine::Routine Player::InitPlayerWingmanEmitterAndModel() {
    GameRunningData* rd = LiveRunningData();
    if (!rd) co_return;
    if (const auto left = rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eLeftWingman)) {
        mLeftWingmanTrans_ = MakeWingmanHolder("L_PlayerWingman", mLeftWingmanOffset_);
        bool loaded = true;
        co_await BuildWingman(mLeftWingmanTrans_, left, mLeftWingmanOffset_, 0, &loaded);
        // A failed left model ends the set-up: the right one waits for the left.
        if (!loaded) co_return;
    }
    if (const auto right = rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eRightWingman)) {
        mRightWingmanTrans_ = MakeWingmanHolder("R_PlayerWingman", mRightWingmanOffset_);
        bool loaded = true;
        co_await BuildWingman(mRightWingmanTrans_, right, mRightWingmanOffset_, 1, &loaded);
    }
}

// Index 0 reads column 1 and index 1 reads column 2. The call is ignored until
// InitPlayerWingmanEmitterAndModel has made the holder.
void Player::SetLeftWingmanEmitterGroupByIndex(int leftIndex) {
    GameRunningData* rd = LiveRunningData();
    const auto wingman = rd ? rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eLeftWingman) : nullptr;
    if (leftIndex < 0 || !mLeftWingmanTrans_ || !wingman) return;
    GiveWingmanGroup(mLeftWingmanTrans_.get(), mLeftWingmanEmitterGroup_, wingman, leftIndex + 1);
    RefreshPlayerData(true, true);
}

void Player::SetRightWingmanEmitterGroupByIndex(int rightIndex) {
    GameRunningData* rd = LiveRunningData();
    const auto wingman = rd ? rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eRightWingman) : nullptr;
    if (rightIndex < 0 || !mRightWingmanTrans_ || !wingman) return;
    GiveWingmanGroup(mRightWingmanTrans_.get(), mRightWingmanEmitterGroup_, wingman, rightIndex + 1);
    RefreshPlayerData(true, true);
}

// The level serves as the next index. It goes on rising past the maximum, where
// AddWingmanEmitterGroupByIndex ignores it.
void Player::AddWingman() {
    AddWingmanEmitterGroupByIndex(mAddWingmanLv);
    ++mAddWingmanLv;
}

// One call can start a wingman on both sides, provided the matching slot is filled: with six
// offsets, index 1 builds 1 on the left and 4 on the right.
void Player::AddWingmanEmitterGroupByIndex(int index) {
    GameRunningData* rd = LiveRunningData();
    const int max = MaxWingmanCount();
    if (!rd || index < 0 || index >= max) return;
    // InitAddWingmanEmitterAndModel registers the holder before it waits for the model, so a
    // repeated call during loading finds the index taken.
    if (rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eLeftWingman) && mAddWingmanTrans_.count(index) == 0)
        StartCoroutine(InitAddWingmanEmitterAndModel(index));
    if (rd->GetEquipmentByPos<WingmanGoodData>(EquipGoodPos::eRightWingman) &&
        mAddWingmanTrans_.count(index + max) == 0)
        StartCoroutine(InitAddWingmanEmitterAndModel(index + max));
}

engine::Routine Player::InitAddWingmanEmitterAndModel(int index) {
    GameRunningData* rd = LiveRunningData();
    if (!rd || index < 0) co_return;
    const auto wingman = rd->GetEquipmentByPos<WingmanGoodData>(
        index >= MaxWingmanCount() ? EquipGoodPos::eRightWingman : EquipGoodPos::eLeftWingman);
    if (!wingman) co_return;
    // MaxWingmanCount answers 3 even for an empty offset list, so an index can pass its check and
    // still have no offset here.
    if (static_cast<std::size_t>(index) >= mAddWingmanOffset_.size()) {
        engine::Log::Warningf("Player: no extra-wingman offset {} (the plane has {}); that wingman is not built", index,
                              mAddWingmanOffset_.size());
        co_return;
    }
    const engine::Vector3 offset = mAddWingmanOffset_[static_cast<std::size_t>(index)];
    engine::Ref<engine::Transform> holder = MakeWingmanHolder("PlayerWingman_" + std::to_string(index), offset);
    // Must come before BuildWingman, which for a firing wingman ends in
    // SetAddWingmanEmitterGroupByIndex, and that looks the holder up in this map.
    mAddWingmanTrans_[index] = holder;
    bool loaded = true;
    co_await BuildWingman(holder, wingman, offset, 2 + index, &loaded);
}

void Player::SetAddWingmanEmitterGroupByIndex(int index) {
    const auto it = mAddWingmanTrans_.find(index);
    GameRunningData* rd = LiveRunningData();
    if (index < 0 || it == mAddWingmanTrans_.end() || !it->second || !rd) return;
    const auto wingman = rd->GetEquipmentByPos<WingmanGoodData>(index == 2 || index == 3 ? EquipGoodPos::eRightWingman
                                                                                         : EquipGoodPos::eLeftWingman);
    if (!wingman) return;
    // Indexing the map creates an empty entry for a new index, and GiveWingmanGroup fills it
    // through the reference.
    GiveWingmanGroup(it->second.get(), mAddWingmanEmitterGroup_[index], wingman, kExtraWingmanGroupColumn);
    RefreshPlayerData(true, true);
}

void Player::DoWingmanLogic(float dt) {
    const auto follow = [this, dt](engine::Transform* holder, const engine::Vector3& offset) {
        const engine::Vector3 target = transform()->position() + offset;
        const engine::Vector3 p = holder->position();
        const float dx = target.x - p.x;
        // Covers a share of the remaining distance: rate 5 and dt 0.02 move it a tenth of the way.
        // The clamp keeps a long frame from overshooting the target.
        holder->SetPosition(p + (target - p) * engine::Mathf::Clamp01(mWingmanFollowRate_ * dt));
        // The distance was taken before the move. A target at greater x wants -30, at smaller x
        // 30, and within 0.01 the wingman levels out.
        const float wanted = std::fabs(dx) < 0.01f ? 0 : (dx > 0 ? -kBankAngle : kBankAngle);
        engine::Vector3 euler = holder->eulerAngles();
        euler.y = engine::Mathf::LerpAngle(euler.y, wanted, mRotateSpeed_ * dt);
        holder->SetEulerAngles(euler);
    };
    if (engine::Transform* left = mLeftWingmanTrans_.get(); left && !mLeftWingmanBase_)
        follow(left, mLeftWingmanOffset_);
    if (engine::Transform* right = mRightWingmanTrans_.get(); right && !mRightWingmanBase_)
        follow(right, mRightWingmanOffset_);
    for (const auto& [index, holder] : mAddWingmanTrans_) {
        engine::Transform* t = holder.get();
        // Using find avoids adding empty entries to the body map. An entry whose body is gone
        // counts as no body, so its holder follows the plane again.
        const auto body = mAddWingmanBase_.find(index);
        if (!t || (body != mAddWingmanBase_.end() && body->second)) continue;
        if (static_cast<std::size_t>(index) < mAddWingmanOffset_.size())
            follow(t, mAddWingmanOffset_[static_cast<std::size_t>(index)]);
    }
}

// Returns null, before any object is created, when the plane, the weapon or either resource path
// is missing. The copy takes weapon column 1, the one InitPlayerEmitter uses for the main group.
// It is not added to Plantoms here.
Plantom* Player::CreatePlantom(engine::GameObject* followObj, float atkRatio) {
    GameRunningData* rd = LiveRunningData();
    const auto plane = rd ? rd->GetPlayerPlaneData() : nullptr;
    const auto weapon = rd ? rd->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon) : nullptr;
    if (!plane || !weapon) return nullptr;
    const std::string model = VornString(kPlaneTable, plane->mDataIndex_, kPlaneModelColumn, "phantom copy");
    const std::string group = VornString(kWeaponTable, weapon->mDataIndex_, kWeaponStartGroupColumn, "phantom copy");
    if (model.empty() || group.empty()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("Plantom");
    auto* copy = go->AddComponent<Plantom>();
    copy->Init(followObj, model, group, mMainEmitterGroup_.get());
    copy->SetAttackRatio(atkRatio);
    go->SetTag("PlayerEmitterGroup");
    return copy;
}

// Copies that are already gone are skipped, and the list itself is emptied but kept for reuse.
void Player::DestroyAllPlantoms() {
    if (!Plantoms) return;
    for (const auto& copy : *Plantoms)
        if (copy) engine::Object::DestroyImmediate(copy->gameObject());
    Plantoms->clear();
}

}  // namespace game
