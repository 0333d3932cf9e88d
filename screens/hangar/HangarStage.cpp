/*
 * Places plane models on the hangar's stage and works out window order, grid positions and upgrade
 * cost. A window can load a template with LoadModel, hand it to PlaceModel and start its animation
 * with one of the PlayShow methods. Open and Close bracket a window's use of the three registered
 * holders and share mEquipObjPos. The other methods are static and keep no state here between
 * calls.
 */
#include "screens/hangar/HangarStage.h"

#include "battle/effects/BindAudioSource.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Canvas.h"
#include "ui/UI_Manager.h"

namespace game {
namespace {

const engine::Vector3 kModelPose{90, 0, 0};

void SetLayerDeep(engine::GameObject* go) {
    go->SetLayer(HangarStage::kModelLayer);
    for (int i = 0; i < static_cast<int>(go->transform()->childCount()); ++i)
        SetLayerDeep(go->transform()->GetChild(i)->gameObject());
}

}  // namespace

void HangarStage::CapSortingOrder(engine::GameObject* window, int cap) {
    auto* canvas = window ? window->GetComponent<engine::Canvas>() : nullptr;
    // A window already at or below the cap is left alone, and the shared order is not reset. With
    // cap 100 an order of 140 becomes 100 and the reset value is 101.
    if (!canvas || canvas->sortingOrder() <= cap) return;
    canvas->SetSortingOrder(cap);
    UI_Manager::ResetWindowsSortingOder(cap + 1);
}

// For at 5, columns 3 and cell 100 the column is 2 and the row 1, giving (250, -150), the centre
// of that cell. Zero or fewer columns mean a single column instead of a division by zero.
engine::Vector2 HangarStage::GridCell(int at, int columns, float cell) {
    const int column = columns > 0 ? at % columns : 0;
    const int row = columns > 0 ? at / columns : at;
    return {cell / 2 + cell * static_cast<float>(column), -cell / 2 - cell * static_cast<float>(row)};
}

// Key and callback are taken by value because the coroutine can outlive the caller's arguments
// once it suspends. A missing request or asset ends it without calling onLoaded, so the caller
// gets no failure signal.
engine::Routine HangarStage::LoadModel(std::string key, std::function<void(engine::GameObject&)> onLoaded) {
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
    if (!request) co_return;
    co_await request;
    if (auto* prefab = request->GetAsset<engine::GameObject>(); prefab && onLoaded) onLoaded(*prefab);
}

std::optional<HangarStage::UpgradeCost> HangarStage::CostOfLevel(int level) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_PlaneUpgrade;
    const auto kesh = BaseItemData::GetKeshData();
    // Levels count from 1 and rows from 0: level 1 reads row 0, while level 0 or a level above the
    // row count yields none.
    const int row = level - 1;
    if (row < 0 || row >= kesh.GetGameDataCount(t)) return std::nullopt;
    return UpgradeCost{kesh.GetGameDataInt(t, row, K::GD_ID_PlaneUpgrade_Material_Int),
                       kesh.GetGameDataInt(t, row, K::GD_ID_PlaneUpgrade_Gold_Int)};
}

bool HangarStage::MaterialHint(const PlayerPlaneData& plane) {
    GameRunningData* model = LiveRunningData();
    const auto cost = CostOfLevel(plane.mLv_());
    return model && cost && model->mAchieveStage_ >= GameRunState::UL_PlaneUpgrade &&
           model->mRankLevel_ >= plane.mLv_() &&
           model->GetStorageItemByType(ItemType::eMaterialPlane)->mCount_() >= cost->material;
}

engine::GameObject* HangarStage::PlaceModel(engine::GameObject& prefab, engine::Transform* parent, bool bindAudio,
                                            bool showroomPose) {
    engine::GameObject* model = engine::Object::Instantiate(&prefab, parent);
    if (!model) return nullptr;
    engine::Transform* t = model->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles(showroomPose ? kModelPose : engine::Vector3{0, 0, 0});
    if (bindAudio) model->AddComponent<BindAudioSource>();
    SetLayerDeep(model);
    return model;
}

void HangarStage::PlayShowAndDirector(engine::GameObject* model) {
    if (!model) return;
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->Play("Show", 0);
    if (auto* director = model->GetComponent<engine::PlayableDirector>()) director->Play();
}

void HangarStage::PlayShowIdle(engine::GameObject* model) {
    auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 1);
    animator->Play("Show", 0);
    animator->Play("idle", 1);
}

void HangarStage::DestroyChildren(engine::GameObject* holder) {
    if (!holder) return;
    engine::Transform* t = holder->transform();
    // Walks from the last child down so the remaining indices stay valid even if a destroyed child
    // leaves the list at once.
    for (int i = static_cast<int>(t->childCount()) - 1; i >= 0; --i)
        engine::Object::Destroy(t->GetChild(i)->gameObject());
}

void HangarStage::Open() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    mPlaneObj_Equip = gm->GetRegisterGameObject("PlaneObj_equip");
    mPlaneObj_Select = gm->GetRegisterGameObject("PlaneObj_select");
    mPlaneObj_Show = gm->GetRegisterGameObject("PlaneObj_show");
    if (mPlaneObj_Equip) {
        // Recorded before the holder moves, since Close restores it from here. A second Open
        // without a Close between would record the origin instead.
        mEquipObjPos = mPlaneObj_Equip->transform()->localPosition();
        mPlaneObj_Equip->transform()->SetLocalPosition({0, 0, 0});
    }
    if (mPlaneObj_Select) mPlaneObj_Select->transform()->SetLocalPosition({0, 0, 0});
    if (mPlaneObj_Show) mPlaneObj_Show->SetActive(true);
}

void HangarStage::Close() {
    if (mPlaneObj_Equip) mPlaneObj_Equip->transform()->SetLocalPosition(mEquipObjPos);
    // The selection holder's own position was not recorded; it is set to the show holder's local
    // position.
    if (mPlaneObj_Select && mPlaneObj_Show)
        mPlaneObj_Select->transform()->SetLocalPosition(mPlaneObj_Show->transform()->localPosition());
    if (mPlaneObj_Show) mPlaneObj_Show->SetActive(false);
}

}  // namespace game
