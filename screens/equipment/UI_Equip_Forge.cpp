#include "screens/equipment/UI_Equip_Forge.h"

#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/equipment/UI_ForgeAll_Popup.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/ItemEquipForge.h"
#include "ui/widgets/ItemRowForce.h"
#include "ui/widgets/RecycleScrollConrollerNew.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kFuseInputs = 3;
constexpr float kSlotMoveTime = 0.3f;
using State = ItemEquipForge::ForgeItemState;

GameManager* Gm() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}
GameRunningData* Model() {
    GameManager* gm = Gm();
    return gm ? gm->GetRunningData() : nullptr;
}
std::shared_ptr<BaseEquipmentData> PieceOf(const std::shared_ptr<IBaseEquipmentData>& data) {
    return std::dynamic_pointer_cast<BaseEquipmentData>(BaseItemView::Unwrap(data));
}
bool IsTutorWeapon(const BaseEquipmentData& piece) {
    return piece.mDataTypeIndex_ == ItemTable::kWeapon && piece.mDataIndex_ == 0;
}

}  // namespace

int UI_Equip_Forge::CalculateIndex(const BaseEquipmentData& piece) {
    return piece.mDataIndex_ - static_cast<int>(piece.mGoodType_) * 1000 + 6000;
}

void UI_Equip_Forge::Init() {
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), [this] { CloseWindow(); });
    if (Btn_Forge) Btn_Forge->onClick().AddListener([this] { StartCoroutine(Fuse()); });
    if (Btn_ForgeAll)
        Btn_ForgeAll->onClick().AddListener([this] {
            auto* all = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_ForgeAll_Popup>(
                UI_ForgeAll_Popup::kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
            if (all)
                all->mRerreshForgeCall = [this] {
                    mEquipChangedTag = true;
                    RefreshListView();
                    CheckMark();
                };
        });
    // Recast and evolution are not built yet: their tabs stay closed.
    if (Btn_Recast) Btn_Recast->SetInteractable(false);
    if (Btn_Evolution) Btn_Evolution->SetInteractable(false);
    slotPieces_.assign(kFuseInputs, nullptr);
    const engine::Ref<engine::Transform> anchors[] = {Forge_Item_1_Pos, Forge_Item_2_Pos, Forge_Item_3_Pos};
    for (const auto& anchor : anchors) {
        ItemEquipForge* slot = ItemEquipForge::CreateItemEquipFromPool(nullptr, -1);
        if (slot && anchor) slot->transform()->SetParent(anchor.get(), false);
        mSelectItemList.emplace_back(slot);
    }
    if (Panel_Fuse)
        if (auto* list = Panel_Fuse->GetComponent<RecycleScrollConrollerNew>()) {
            if (!list->scroller)
                if (engine::Transform* t = Panel_Fuse->transform()->Find("Scroll_List"))
                    list->scroller = t->gameObject()->GetComponent<engine::RecyclingScroller>();
            if (!list->cellViewPrefab)
                if (auto row = engine::Resources::Load<engine::GameObject>("UI/Widgets/ItemRowForce"))
                    list->cellViewPrefab = row->GetComponent<ItemRowForce>();
        }
    CheckMark();
    RefreshListView();
    UI_Manager::GetInstance()->InvokeRefreshEvent("hide", "ShowOrHideMainMenu");
}

UI_Equip_Forge::EquipPtr UI_Equip_Forge::SlotPiece(std::size_t slot) const {
    const auto& widget = mSelectItemList[slot];
    return widget && widget->gameObject()->activeSelf() ? slotPieces_[slot] : nullptr;
}

std::vector<UI_Equip_Forge::EquipPtr> UI_Equip_Forge::SelectedPieces() const {
    std::vector<EquipPtr> pieces;
    for (std::size_t i = 0; i < mSelectItemList.size(); ++i)
        if (auto piece = SlotPiece(i)) pieces.push_back(std::move(piece));
    return pieces;
}

void UI_Equip_Forge::RefreshForgeData() {
    GameRunningData* model = Model();
    mAllEquipDataList = model ? model->GetAllEquipmentList() : std::vector<EquipPtr>{};
    mSameEquipmentCountDic.clear();
    for (auto it = mAllEquipDataList.rbegin(); it != mAllEquipDataList.rend(); ++it)
        if ((*it)->mForgeIndex_ >= 0) ++mSameEquipmentCountDic[CalculateIndex(**it)];
    std::erase_if(mAllEquipDataList, [](const EquipPtr& piece) { return piece->mForgeIndex_ < 0; });
    const bool fusible = std::any_of(mSameEquipmentCountDic.begin(), mSameEquipmentCountDic.end(),
                                     [](const auto& entry) { return entry.second >= kFuseInputs; });
    WidgetSupport::SetActive(Btn_ForgeAll.get(), fusible);
    WidgetSupport::SetActive(Mark_HintNum_Fuse.get(), fusible);
    const bool tutor = UI_TutorManager::GetInstance() && UI_TutorManager::GetInstance()->IsTutoring();
    std::vector<EquipPtr> tutorGroup;
    std::vector<EquipPtr> fusibleGroup;
    std::vector<EquipPtr> rest;
    for (auto it = mAllEquipDataList.rbegin(); it != mAllEquipDataList.rend(); ++it) {
        const EquipPtr& piece = *it;
        if (tutor ? IsTutorWeapon(*piece) : mSameEquipmentCountDic[CalculateIndex(*piece)] >= kFuseInputs)
            (tutor ? tutorGroup : fusibleGroup).push_back(piece);
    }
    // What stays keeps storage order, as the walk removed from it.
    for (const EquipPtr& piece : mAllEquipDataList)
        if (std::find(tutorGroup.begin(), tutorGroup.end(), piece) == tutorGroup.end() &&
            std::find(fusibleGroup.begin(), fusibleGroup.end(), piece) == fusibleGroup.end())
            rest.push_back(piece);
    std::stable_sort(fusibleGroup.begin(), fusibleGroup.end(), [](const EquipPtr& a, const EquipPtr& b) {
        if (a->mQualityType_ != b->mQualityType_) return a->mQualityType_ > b->mQualityType_;
        return CalculateIndex(*a) > CalculateIndex(*b);
    });
    std::stable_sort(rest.begin(), rest.end(),
                     [](const EquipPtr& a, const EquipPtr& b) { return CalculateIndex(*a) > CalculateIndex(*b); });
    mAllEquipDataList = std::move(tutorGroup);
    mAllEquipDataList.insert(mAllEquipDataList.end(), fusibleGroup.begin(), fusibleGroup.end());
    mAllEquipDataList.insert(mAllEquipDataList.end(), rest.begin(), rest.end());
}

void UI_Equip_Forge::RefreshListView() {
    if (GameRunningData* model = Model())
        for (const auto& piece : model->GetAllEquipmentList()) piece->mForceState_ = static_cast<int>(State::eNormal);
    RefreshForgeData();
    for (auto& slot : mSelectItemList) WidgetSupport::SetActive(slot.get(), false);
    WidgetSupport::SetActive(Btn_Forge.get(), false);
    WidgetSupport::SetActive(Text_TMP_Select.get(), true);
    WidgetSupport::SetActive(Text_TMP_Insert.get(), false);
    WidgetSupport::SetActive(Text_TMP_Forge.get(), false);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    if (GameManager* gm = Gm()) gm->TeachNeedIndex = 0;
    std::vector<std::shared_ptr<IBaseEquipmentData>> views;
    views.reserve(mAllEquipDataList.size());
    for (const auto& piece : mAllEquipDataList) views.push_back(std::make_shared<EquipmentView>(piece));
    if (Panel_Fuse)
        if (auto* list = Panel_Fuse->GetComponent<RecycleScrollConrollerNew>()) list->SetData(views);
    WidgetSupport::SetActive(Text_Fuse_empty.get(), mAllEquipDataList.empty());
}

void UI_Equip_Forge::RefreshForgeItemState() {
    const auto selected = SelectedPieces();
    const bool full = selected.size() == static_cast<std::size_t>(kFuseInputs);
    const bool empty = selected.empty();
    WidgetSupport::SetActive(Text_TMP_Forge.get(), full);
    WidgetSupport::SetActive(Text_TMP_Select.get(), empty);
    WidgetSupport::SetActive(Text_TMP_Insert.get(), !full && !empty);
    WidgetSupport::SetActive(Btn_Forge.get(), full);
    const int key = empty ? 0 : CalculateIndex(*selected.front());
    for (const auto& piece : mAllEquipDataList) {
        State state = State::eNormal;
        if (!empty) {
            if (CalculateIndex(*piece) != key)
                state = State::eLocked;
            else if (std::find(selected.begin(), selected.end(), piece) != selected.end())
                state = State::eSelected;
            else
                state = full ? State::eLocked : State::eNormal;
        }
        piece->mForceState_ = static_cast<int>(state);
    }
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "UpdateForceOrRecastUIState");
}

void UI_Equip_Forge::AddItemToForge(const std::shared_ptr<IBaseEquipmentData>& data, const engine::Vector3& sPos) {
    const auto piece = PieceOf(data);
    if (!piece || mOt_ != OperationType::eForge) return;
    for (std::size_t i = 0; i < mSelectItemList.size(); ++i) {
        ItemEquipForge* slot = mSelectItemList[i].get();
        if (!slot || slot->gameObject()->activeSelf()) continue;
        slotPieces_[i] = piece;
        slot->InitWithData(std::make_shared<EquipmentView>(piece), -1);
        slot->transform()->SetPosition(sPos);
        slot->gameObject()->SetActive(true);
        engine::TransformTweens::LocalMove(slot->transform(), {0, 0, 0}, kSlotMoveTime)
            .SetEase(engine::Ease::InOutSine)
            .SetLink(slot->gameObject());
        RefreshForgeItemState();
        return;
    }
}

void UI_Equip_Forge::RemoveItemFromForge(const std::shared_ptr<IBaseEquipmentData>& data) {
    const auto piece = PieceOf(data);
    for (std::size_t i = 0; i < mSelectItemList.size(); ++i) {
        if (!piece || SlotPiece(i) != piece) continue;
        mSelectItemList[i]->gameObject()->SetActive(false);
        slotPieces_[i] = nullptr;
        RefreshForgeItemState();
        return;
    }
}

int UI_Equip_Forge::GetSameCount(const std::shared_ptr<IBaseEquipmentData>& data) const {
    const auto piece = PieceOf(data);
    if (!piece || mOt_ != OperationType::eForge) return 0;
    const auto it = mSameEquipmentCountDic.find(CalculateIndex(*piece));
    return it != mSameEquipmentCountDic.end() && it->second > 2 ? it->second : 0;
}

void UI_Equip_Forge::CheckMark() {
    GameManager* gm = Gm();
    GameRunningData* model = Model();
    if (!gm || !model) return;
    const bool recastOpen = model->mAchieveStage_ >= GameRunState::UL_EquipRecast && gm->IsShowRecastMark;
    std::map<int, int> bases;
    std::map<QualityType, int> qualities;
    bool fuse = false;
    bool recast = false;
    for (const auto& piece : model->GetAllEquipmentList()) {
        if (piece->mForgeIndex_ < 0) continue;
        if (!fuse && ++bases[CalculateIndex(*piece)] >= kFuseInputs) fuse = true;
        if (!recast && recastOpen && !piece->mEquiped_ && ++qualities[piece->mQualityType_] >= kFuseInputs)
            recast = true;
        if (fuse && recast) break;
    }
    WidgetSupport::SetActive(Mark_HintNum_Fuse.get(), fuse);
    WidgetSupport::SetActive(Mark_HintNum_Recast.get(), recast);
    mIsShowRecastMark = recast;
}

engine::Routine UI_Equip_Forge::Fuse() {
    const std::string tutor = WidgetSupport::RunningTutorialName();
    GameManager* gm = Gm();
    if (gm && (tutor == "Fuse" || tutor == "Fuse1"))
        gm->BattleHooks().DoFirstTimeDotLogic("FirstTime107_ConfirmClickFuse");
    const auto pieces = SelectedPieces();
    if (pieces.size() != static_cast<std::size_t>(kFuseInputs)) co_return;
    WidgetSupport::SetActive(Btn_Forge.get(), false);
    auto* pop = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Equip_Forge_Pop>(
        UI_Equip_Forge_Pop::kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
    if (pop) pop->InitWithData(pieces, OperationType::eForge, true);
    auto gone = [] { return !UI_Manager::GetInstance()->IsWindowExist(UI_Equip_Forge_Pop::kName); };
    co_await engine::WaitUntil(gone);
    RefreshListView();
    mEquipChangedTag = true;
    CheckMark();
}

void UI_Equip_Forge::CloseWindow() {
    if (left_) return;
    left_ = true;
    if (GameManager* gm = Gm()) gm->IsClickResponse = false;
    for (auto& slot : mSelectItemList)
        if (slot) WidgetSupport::ReturnToPool(slot->gameObject());
    mSelectItemList.clear();
    if (mEquipChangedTag) UI_Manager::GetInstance()->InvokeRefreshEvent("", "UpdateEquipUI");
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", kName, true);
}

void UI_Equip_Forge::OnDestroy() {
    GameManager* gm = Gm();
    if (gm) gm->TeachNeedIndex = 0;
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->InvokeRefreshEvent("show", "ShowOrHideMainMenu");
    if (GameRunningData* model = Model())
        for (const auto& piece : model->GetAllEquipmentList()) piece->mForceState_ = static_cast<int>(State::eNormal);
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    UI_Equip_Forge_Generated::OnDestroy();
    if (gm) gm->UpLoadUserData(false);
}

ENGINE_REGISTER_TYPE(UI_Equip_Forge);

}  // namespace game
