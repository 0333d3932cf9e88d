/*
 * Runs the forge window with its three tabs: fusing three pieces of one base, recasting three of
 * one quality, and evolving two set materials. Each tab hands a sorted list of pieces to a scroll
 * list, and AddItemToForge and RemoveItemFromForge move pieces in and out of that tab's slots.
 * After each change a refresh method recomputes the buttons and writes mForceState_ on the pieces,
 * then tells the cells to reread it. An operation opens UI_Equip_Forge_Pop, waits in a coroutine
 * until that window is gone, and rebuilds the tab. CloseWindow returns the pooled widgets, and
 * OnDestroy resets the shared state.
 */
#include "screens/equipment/UI_Equip_Forge.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/EvolutionView.h"
#include "model/records/EvolutionData.h"
#include "online/net/NetManager.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/equipment/UI_ForgeAll_Popup.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/extenders/UI_Gray.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/EvolutionScrollController.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemEquipForge.h"
#include "ui/widgets/ItemRowForce.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/RecycleScrollConrollerNew.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

// Fusing and recasting both take three pieces. The same number is the threshold for putting a
// group at the front of a list and for showing the hint marks.
constexpr int kFuseInputs = 3;
constexpr int kEvolutionInputs = 2;
constexpr float kSlotMoveTime = 0.3f;
constexpr float kRateSlideTime = 0.2f;
// Recast prices are accepted only in this currency; a price in any other row is ignored both when
// shown and when paid.
constexpr int kDiamondRow = static_cast<int>(ItemType::eDiamond);
constexpr int kShortOfDiamondsTip = 7;
constexpr int kLockedTip = 66;
constexpr int kTooFewStonesTip = 106;
constexpr int kMaterialsMissingTip = 108;
// Applies only to the evolution hint mark in CheckMark. The tab itself unlocks by
// GameRunState::UL_Evolution.
constexpr int kEvolutionMarkStage = 15;
using State = ItemEquipForge::ForgeItemState;
using Op = UI_Equip_Forge::OperationType;

// Gives the model's piece behind a view, or null when the view holds something else. Callers treat
// null as nothing to do.
std::shared_ptr<BaseEquipmentData> PieceOf(const std::shared_ptr<IBaseEquipmentData>& data) {
    return std::dynamic_pointer_cast<BaseEquipmentData>(BaseItemView::Unwrap(data));
}
bool IsTutorWeapon(const BaseEquipmentData& piece) {
    return piece.mDataTypeIndex_ == ItemTable::kWeapon && piece.mDataIndex_ == 0;
}
bool IsSkill(const BaseEquipmentData& piece) {
    return piece.mGoodType_ == GoodType::eSkillEq;
}
// Compares pointers, not contents: two pieces of the same base and level are still different
// pieces.
bool Contains(const std::vector<UI_Equip_Forge::EquipPtr>& list, const UI_Equip_Forge::EquipPtr& piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}
// Compares the two fields that CalculateIndex folds into one number; quality and level play no
// part.
bool SameBase(const BaseEquipmentData& a, const BaseEquipmentData& b) {
    return a.mGoodType_ == b.mGoodType_ && a.mDataIndex_ == b.mDataIndex_;
}
// Writes to every piece in storage, not just those listed in the open tab, because the state lives
// on the shared model object. It raises no event, so cells already on screen are not told.
void SetAllForceStates(State state) {
    if (GameRunningData* model = LiveRunningData())
        for (const auto& piece : model->GetAllEquipmentList()) piece->mForceState_ = static_cast<int>(state);
}
// Has to follow the writes to mForceState_, since it only announces that the states changed.
void FireForceStates() {
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateForceOrRecastUIState);
}
// The front group ordered by quality then base, the rest by base, both descending and stable.
std::vector<UI_Equip_Forge::EquipPtr> FrontThenRest(std::vector<UI_Equip_Forge::EquipPtr> front,
                                                    std::vector<UI_Equip_Forge::EquipPtr> rest) {
    using P = UI_Equip_Forge::EquipPtr;
    std::stable_sort(front.begin(), front.end(), [](const P& a, const P& b) {
        // Quality decides first and the base index breaks ties. Pieces equal in both keep the
        // order they came in, which for the callers here is last in storage first.
        if (a->mQualityType_ != b->mQualityType_) return a->mQualityType_ > b->mQualityType_;
        return UI_Equip_Forge::CalculateIndex(*a) > UI_Equip_Forge::CalculateIndex(*b);
    });
    // Quality is left out here, so a low-quality piece with a higher base index comes before a
    // better one with a lower index.
    std::stable_sort(rest.begin(), rest.end(), [](const P& a, const P& b) {
        return UI_Equip_Forge::CalculateIndex(*a) > UI_Equip_Forge::CalculateIndex(*b);
    });
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}
// What of `list` is not in either group, in list order.
std::vector<UI_Equip_Forge::EquipPtr> Others(const std::vector<UI_Equip_Forge::EquipPtr>& list,
                                             const std::vector<UI_Equip_Forge::EquipPtr>& a,
                                             const std::vector<UI_Equip_Forge::EquipPtr>& b = {}) {
    std::vector<UI_Equip_Forge::EquipPtr> rest;
    for (const auto& piece : list)
        if (!Contains(a, piece) && !Contains(b, piece)) rest.push_back(piece);
    return rest;
}
// Finds the scroll controller on a panel and fills in its scroller and cell prefab if they are not
// set yet. Every use of a list goes through here, so the lookups and the prefab load are repeated
// only while a field is still empty. Returns null if the panel or its controller is missing.
template <class Controller, class Cell>
Controller* ListOf(engine::GameObject* panel, const char* cellPrefab) {
    auto* list = panel ? panel->GetComponent<Controller>() : nullptr;
    if (!list) return nullptr;
    if (!list->scroller)
        if (engine::Transform* t = panel->transform()->Find("Scroll_List"))
            list->scroller = t->gameObject()->GetComponent<engine::RecyclingScroller>();
    if (!list->cellViewPrefab)
        if (auto cell = engine::Resources::Load<engine::GameObject>(cellPrefab))
            list->cellViewPrefab = cell->template GetComponent<Cell>();
    return list;
}
constexpr const char* kForgeRow = "UI/Widgets/ItemRowForce";
constexpr const char* kEvolutionRow = "UI/Forge/Evolution_Item";

// Wraps each piece in a new view and replaces the list's data. The order of pieces is the order
// handed on, so sorting must be done before.
void HandToList(engine::GameObject* panel, const std::vector<UI_Equip_Forge::EquipPtr>& pieces) {
    std::vector<std::shared_ptr<IBaseEquipmentData>> views;
    views.reserve(pieces.size());
    for (const auto& piece : pieces) views.push_back(std::make_shared<EquipmentView>(piece));
    if (auto* list = ListOf<RecycleScrollConrollerNew, ItemRowForce>(panel, kForgeRow)) list->SetData(views);
}
std::string RateText(const std::string& format, float rate) {
    // Two decimals, halves to even, as the rate label has always shown it.
    const double rounded = std::nearbyint(static_cast<double>(rate) * 100.0) / 100.0;
    // A rate of 41.6667 becomes 4166.67, rounds to 4167 and is shown as 41.67.
    return Format(format, rounded);
}

}  // namespace

// Folds type and data index into one key that serves both for equality and for sorting. Type 2
// with index 5 gives 5 - 2000 + 6000 = 4005, and type 1 with index 5 gives 5005, so in descending
// order lower types come first. The key is unique only while data indices stay within 0 to 999:
// type 2 with index 1005 would also give 5005.
int UI_Equip_Forge::CalculateIndex(const BaseEquipmentData& piece) {
    return piece.mDataIndex_ - static_cast<int>(piece.mGoodType_) * 1000 + 6000;
}

// Wires the buttons, builds the slots and only then fills the fuse tab, because RefreshListView
// hides slots that must exist by then.
void UI_Equip_Forge::Init() {
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { OnBackKey(); });
    if (Btn_Forge) Btn_Forge->onClick().AddListener([this] { StartCoroutine(Fuse()); });
    if (Btn_ForgeAll)
        Btn_ForgeAll->onClick().AddListener([this] {
            auto* all = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_ForgeAll_Popup>(
                UI_ForgeAll_Popup::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
            // The popup changes the stored equipment on its own, so this callback marks the change
            // for CloseWindow and rebuilds the fuse list and the marks.
            if (all)
                all->mRerreshForgeCall = [this] {
                    mEquipChangedTag = true;
                    RefreshListView();
                    CheckMark();
                };
        });
    if (Btn_RecastGem_Normal) Btn_RecastGem_Normal->onClick().AddListener([this] { Recast(); });
    if (Btn_Clear_Racast)
        Btn_Clear_Racast->onClick().AddListener([this] {
            // Clearing empties the slots first; the refresh then reads an empty selection and
            // unlocks every listed piece.
            HideSlots(Op::eRecast);
            RefreshRecastItemState();
        });
    if (Btn_Evolution_Part2) Btn_Evolution_Part2->onClick().AddListener([this] { Evolve(); });
    if (Btn_Clear_Evolution_Part2)
        Btn_Clear_Evolution_Part2->onClick().AddListener([this] {
            HideSlots(Op::eEvolution);
            RefreshEvolutionItemState();
        });
    WireTabs();
    WireRules();
    // Creates one pooled widget per anchor and a list of pieces of the same length. A widget that
    // could not be created still takes its place as null, which keeps slot numbers, anchors and
    // pieces in step.
    const auto makeSlots = [](Slots& slots, std::vector<EquipPtr>& pieces,
                              std::initializer_list<engine::Transform*> anchors) {
        for (engine::Transform* anchor : anchors) {
            ItemEquipForge* slot = ItemEquipForge::CreateItemEquipFromPool(nullptr, -1);
            if (slot && anchor) slot->transform()->SetParent(anchor, false);
            slots.emplace_back(slot);
        }
        pieces.assign(slots.size(), nullptr);
    };
    makeSlots(mSelectItemList, slotPieces_, {Forge_Item_1_Pos.get(), Forge_Item_2_Pos.get(), Forge_Item_3_Pos.get()});
    makeSlots(mRecastSelectItemList, recastPieces_,
              {Recast_Item_1_Pos.get(), Recast_Item_2_Pos.get(), Recast_Item_3_Pos.get()});
    makeSlots(mEvolutionSelectItemList, evolutionPieces_,
              {Equip_Legendary_Pos1_Part2.get(), Equip_Legendary_Pos2_Part2.get()});
    // Called only for its side effect of filling in the scroller and the cell prefab.
    ListOf<RecycleScrollConrollerNew, ItemRowForce>(Panel_Fuse.get(), kForgeRow);
    // The label's format has to be kept now, because the rate animation later overwrites the label
    // with finished text.
    mSuccessRateStr = WidgetSupport::LabelFormat(Text_Success.get());
    // The two starting sprites are kept so that SetRecastPreview can put them back when the
    // selection is cleared.
    if (Icon_Recast_ItemRandom) mOriginSp_ = Icon_Recast_ItemRandom->sprite();
    if (Bg_Recast_Item_4) mOriginSp2_ = Bg_Recast_Item_4->sprite();
    UI_WindowBase::SetShown(Panel_Recast.get(), false);
    UI_WindowBase::SetShown(Panel_Evolution.get(), false);
    UI_WindowBase::SetShown(Bg_Text_Evolution.get(), false);
    UI_WindowBase::SetShown(Btn_Info_Evolution.get(), false);
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        gameObject(),
        [this](const std::string& text) {
            int index = 0;
            std::from_chars(text.data(), text.data() + text.size(), index);
            ToDoEvolution(index);
        },
        RefreshGroups::kEvolution_Todo);
    CheckMark();
    RefreshListView();
    // OnDestroy sends the matching "show", so the main menu is hidden for as long as this window
    // exists.
    UI_Manager::GetInstance()->InvokeRefreshEvent("hide", RefreshGroups::kShowOrHideMainMenu);
}

void UI_Equip_Forge::WireTabs() {
    GameRunningData* model = LiveRunningData();
    // Without a model the stage counts as 0, which locks any tab with an unlock stage above 0. The
    // fuse tab unlocks at 0 and is therefore open at any stage from 0 up.
    const int stage = model ? model->mAchieveStage_ : 0;
    struct Tab {
        engine::Toggle* toggle;
        engine::GameObject* cover;
        Op op;
        int unlock;
    };
    const Tab tabs[] = {
        {Btn_Fuse.get(), nullptr, Op::eForge, 0},
        {Btn_Recast.get(), Bg_Locked ? Bg_Locked->gameObject() : nullptr, Op::eRecast, GameRunState::UL_EquipRecast},
        {Btn_Evolution.get(), Bg_Locked_Evolution ? Bg_Locked_Evolution->gameObject() : nullptr, Op::eEvolution,
         GameRunState::UL_Evolution}};
    // One tab is on at a time; touching the open one leaves it on.
    engine::ToggleGroup* group = nullptr;
    // The toggle group sits on the parent of the fuse button and is created there if the prefab
    // has none. Without a parent the tabs are left ungrouped.
    if (Btn_Fuse && Btn_Fuse->transform()->parent()) {
        engine::GameObject* bar = Btn_Fuse->transform()->parent()->gameObject();
        group = bar->GetComponent<engine::ToggleGroup>();
        if (!group) group = bar->AddComponent<engine::ToggleGroup>();
    }
    for (const Tab& tab : tabs) {
        if (!tab.toggle) continue;
        if (group) tab.toggle->SetGroup(group);
        const bool locked = stage < tab.unlock;
        UI_WindowBase::SetShown(tab.cover, locked);
        tab.toggle->SetInteractable(!locked);
        // The listener outlives the local table, so it captures a copy of the tab's value and not
        // a reference into the table.
        const Op op = tab.op;
        tab.toggle->onValueChanged().AddListener([this, op](bool on) {
            if (on) SwitchTab(op);
        });
        if (locked) {
            // A disabled toggle takes no click; the cover answers it with the unlock stage.
            const int unlock = tab.unlock;
            auto* click = tab.cover ? tab.cover->GetComponent<UI_EventExtend>() : nullptr;
            if (!click && tab.cover) click = tab.cover->AddComponent<UI_EventExtend>();
            if (click)
                click->OnClick = [unlock](engine::PointerEventData&) {
                    if (GameRunningData* m = LiveRunningData())
                        m->ShowTips(Format(m->GetShowText(kLockedTip), unlock), true);
                };
        }
    }
}

// Shows the panel of the chosen tab and rebuilds its list from storage, so a half-made selection
// in the fuse or recast tab is dropped when the player comes back to it.
void UI_Equip_Forge::SwitchTab(OperationType tab) {
    if (tab == mOt_) return;
    UI_WindowBase::SetShown(Panel_Fuse.get(), tab == Op::eForge);
    UI_WindowBase::SetShown(Panel_Recast.get(), tab == Op::eRecast);
    UI_WindowBase::SetShown(Panel_Evolution.get(), tab == Op::eEvolution);
    UI_WindowBase::SetShown(Bg_Text_Evolution.get(), tab == Op::eEvolution);
    UI_WindowBase::SetShown(Panel_Evolution_Part2.get(), false);
    // GetSameCount, AddItemToForge and RemoveItemFromForge all act on mOt_, so it is set before
    // the new tab's list is built.
    mOt_ = tab;
    switch (tab) {
        case Op::eRecast: {
            // Opening the tab starts the list at the top; a position saved in an earlier visit no
            // longer counts.
            mLastRecastScrollPos = 0;
            GameManager* gm = LiveGameManager();
            // Visiting the tab uses up the recast hint. The flag is cleared before CheckMark runs
            // below, which then hides the mark, and the event lets the equipment tips follow.
            if (gm && gm->IsShowRecastMark) {
                gm->IsShowRecastMark = false;
                UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshEquipTips);
            }
            RefreshRecastListView();
            break;
        }
        case Op::eEvolution:
            ShowEvolutionList();
            break;
        default:
            RefreshListView();
            break;
    }
    CheckMark();
}

const UI_Equip_Forge::Slots& UI_Equip_Forge::SlotsOf(OperationType tab) const {
    if (tab == Op::eRecast) return mRecastSelectItemList;
    if (tab == Op::eEvolution) return mEvolutionSelectItemList;
    return mSelectItemList;
}

std::vector<UI_Equip_Forge::EquipPtr>& UI_Equip_Forge::PiecesOf(OperationType tab) {
    if (tab == Op::eRecast) return recastPieces_;
    if (tab == Op::eEvolution) return evolutionPieces_;
    return slotPieces_;
}

// A piece counts as selected only while its slot widget is active, so hiding a widget is enough to
// take its piece out of every selection.
UI_Equip_Forge::EquipPtr UI_Equip_Forge::SlotPiece(OperationType tab, std::size_t slot) const {
    const Slots& slots = SlotsOf(tab);
    // PiecesOf has no const form; the cast only reads through it.
    const auto& pieces = const_cast<UI_Equip_Forge*>(this)->PiecesOf(tab);
    if (slot >= slots.size() || slot >= pieces.size()) return nullptr;
    const auto& widget = slots[slot];
    return widget && widget->gameObject()->activeSelf() ? pieces[slot] : nullptr;
}

// Returns the pieces in slot order and skips gaps: with A in the first slot and C in the third the
// result is A, C. Its front is therefore the first filled slot, which sets the rule for what else
// may be added.
std::vector<UI_Equip_Forge::EquipPtr> UI_Equip_Forge::SelectedPieces(OperationType tab) const {
    std::vector<EquipPtr> pieces;
    for (std::size_t i = 0; i < SlotsOf(tab).size(); ++i)
        if (auto piece = SlotPiece(tab, i)) pieces.push_back(std::move(piece));
    return pieces;
}

// Hides the widgets and forgets the pieces, but keeps both lists at their length so that slot
// indices remain valid.
void UI_Equip_Forge::HideSlots(OperationType tab) {
    for (const auto& slot : SlotsOf(tab)) UI_WindowBase::SetShown(slot.get(), false);
    auto& pieces = PiecesOf(tab);
    std::fill(pieces.begin(), pieces.end(), nullptr);
}

// The caller must pass a valid slot index. The piece is recorded and the widget shown at once, so
// the selection is already complete while the move is still running.
void UI_Equip_Forge::PutInSlot(OperationType tab, std::size_t i, const EquipPtr& piece, const engine::Vector3& sPos) {
    ItemEquipForge* slot = SlotsOf(tab)[i].get();
    if (!slot) return;
    PiecesOf(tab)[i] = piece;
    slot->InitWithData(std::make_shared<EquipmentView>(piece), -1);
    // The widget starts at the given position and then slides to the centre of its anchor, so this
    // has to come before the tween is created.
    slot->transform()->SetPosition(sPos);
    UI_WindowBase::SetShown(slot, true);
    engine::TransformTweens::LocalMove(slot->transform(), {0, 0, 0}, kSlotMoveTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(slot->gameObject());
}

// Rebuilds the fuse list and its counts from storage. The order is tutorial weapons, then pieces
// that have enough copies to fuse, then the rest.
void UI_Equip_Forge::RefreshForgeData() {
    GameRunningData* model = LiveRunningData();
    mAllEquipDataList = model ? model->GetAllEquipmentList() : std::vector<EquipPtr>{};
    mSameEquipmentCountDic.clear();
    // Pieces with a negative forge index cannot be fused; they are left out of the counts here and
    // out of the list just below.
    for (auto it = mAllEquipDataList.rbegin(); it != mAllEquipDataList.rend(); ++it)
        if ((*it)->mForgeIndex_ >= 0) ++mSameEquipmentCountDic[CalculateIndex(**it)];
    std::erase_if(mAllEquipDataList, [](const EquipPtr& piece) { return piece->mForgeIndex_ < 0; });
    // One base with three copies is enough to offer forging all and to show the hint.
    const bool fusible = std::any_of(mSameEquipmentCountDic.begin(), mSameEquipmentCountDic.end(),
                                     [](const auto& entry) { return entry.second >= kFuseInputs; });
    UI_WindowBase::SetShown(Btn_ForgeAll.get(), fusible);
    UI_WindowBase::SetShown(Mark_HintNum_Fuse.get(), fusible);
    const bool tutor = UI_TutorManager::GetInstance() && UI_TutorManager::GetInstance()->IsTutoring();
    std::vector<EquipPtr> tutorGroup;
    std::vector<EquipPtr> fusibleGroup;
    for (auto it = mAllEquipDataList.rbegin(); it != mAllEquipDataList.rend(); ++it) {
        const EquipPtr& piece = *it;
        // During a tutorial only the tutorial weapon is pulled to the front and no fusible group
        // is formed. Otherwise a base with three copies goes ahead of one with two, even if the
        // latter has the higher index.
        if (tutor ? IsTutorWeapon(*piece) : mSameEquipmentCountDic[CalculateIndex(*piece)] >= kFuseInputs)
            (tutor ? tutorGroup : fusibleGroup).push_back(piece);
    }
    // What stays keeps storage order, as the walk removed from it.
    auto rest = Others(mAllEquipDataList, tutorGroup, fusibleGroup);
    auto ordered = FrontThenRest(std::move(fusibleGroup), std::move(rest));
    mAllEquipDataList = std::move(tutorGroup);
    mAllEquipDataList.insert(mAllEquipDataList.end(), ordered.begin(), ordered.end());
}

// Resets the fuse tab to nothing selected. The states are set back to normal before the new list
// is handed over, so fresh cells do not start from the locks of an earlier selection.
void UI_Equip_Forge::RefreshListView() {
    SetAllForceStates(State::eNormal);
    RefreshForgeData();
    HideSlots(Op::eForge);
    UI_WindowBase::SetShown(Btn_Forge.get(), false);
    UI_WindowBase::SetShown(Text_TMP_Select.get(), true);
    UI_WindowBase::SetShown(Text_TMP_Insert.get(), false);
    UI_WindowBase::SetShown(Text_TMP_Forge.get(), false);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    if (GameManager* gm = LiveGameManager()) gm->TeachNeedIndex = 0;
    HandToList(Panel_Fuse.get(), mAllEquipDataList);
    UI_WindowBase::SetShown(Text_Fuse_empty.get(), mAllEquipDataList.empty());
}

// Derives the whole look of the fuse tab from the slots, so it can be called after any change.
// Exactly one of the three hint texts is shown: select, insert or forge.
void UI_Equip_Forge::RefreshForgeItemState() {
    const auto selected = SelectedPieces(Op::eForge);
    const bool full = selected.size() == static_cast<std::size_t>(kFuseInputs);
    const bool empty = selected.empty();
    UI_WindowBase::SetShown(Text_TMP_Forge.get(), full);
    UI_WindowBase::SetShown(Text_TMP_Select.get(), empty);
    UI_WindowBase::SetShown(Text_TMP_Insert.get(), !full && !empty);
    UI_WindowBase::SetShown(Btn_Forge.get(), full);
    // The first selected piece fixes the base. The 0 for an empty selection is never compared,
    // since the loop below then leaves every piece normal.
    const int key = empty ? 0 : CalculateIndex(*selected.front());
    for (const auto& piece : mAllEquipDataList) {
        State state = State::eNormal;
        if (!empty) {
            // Other bases lock as soon as one piece is chosen. Copies of the same base stay open
            // until the third slot is filled: with two chosen a third is still normal, and after
            // it a fourth is locked.
            if (CalculateIndex(*piece) != key)
                state = State::eLocked;
            else if (Contains(selected, piece))
                state = State::eSelected;
            else
                state = full ? State::eLocked : State::eNormal;
        }
        piece->mForceState_ = static_cast<int>(state);
    }
    FireForceStates();
}

// Resets the recast tab to nothing selected and rebuilds its list and counts. Equipped pieces are
// left out here, while the fuse list keeps them.
void UI_Equip_Forge::RefreshRecastListView() {
    SetAllForceStates(State::eNormal);
    if (Slider_Recast) Slider_Recast->SetValue(0);
    SetRecastPreview(-1);
    UI_WindowBase::SetShown(FX_zhuangbei_he.get(), false);
    UI_WindowBase::SetShown(FX_zhuangbei_ju.get(), true);
    UI_WindowBase::SetShown(Text_Success.get(), false);
    UI_WindowBase::SetShown(Btn_RecastGem_Normal.get(), false);
    UI_WindowBase::SetShown(Text_RecastLevel_Tips.get(), false);
    UI_WindowBase::SetShown(Text_SelectEquipTips.get(), true);
    UI_WindowBase::SetShown(Btn_Clear_Racast.get(), false);
    GameRunningData* model = LiveRunningData();
    std::vector<EquipPtr> list = model ? model->GetAllEquipmentList() : std::vector<EquipPtr>{};
    mSameQualityEquipmentCountDic.clear();
    mSameQualityStageSkillEquipCountDic.clear();
    std::erase_if(list, [](const EquipPtr& piece) { return piece->mEquiped_; });
    std::erase_if(list, [](const EquipPtr& piece) { return piece->mForgeIndex_ < 0; });
    // Skill equipment and other equipment are counted apart for each quality, because the two
    // cannot be mixed in one recast. GetSameCount reads the same two tables.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        ++(IsSkill(**it) ? mSameQualityStageSkillEquipCountDic : mSameQualityEquipmentCountDic)[(*it)->mQualityType_];
    std::vector<EquipPtr> front;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (mSameQualityEquipmentCountDic[(*it)->mQualityType_] >= kFuseInputs) front.push_back(*it);
    auto rest = Others(list, front);
    mRecastDataList = FrontThenRest(std::move(front), std::move(rest));
    HideSlots(Op::eRecast);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    HandToList(Panel_Recast.get(), mRecastDataList);
    // The list gets its new data first and is then scrolled to where the player last picked a
    // piece, so a finished recast does not throw the view back to the top.
    if (auto* controller = ListOf<RecycleScrollConrollerNew, ItemRowForce>(Panel_Recast.get(), kForgeRow))
        if (controller->scroller) controller->scroller->SetScrollPosition(mLastRecastScrollPos);
    UI_WindowBase::SetShown(Text_Recast_empty.get(), mRecastDataList.empty());
}

// Shows what a recast of the given quality leads to, or the starting sprites for a negative
// quality or a missing model.
void UI_Equip_Forge::SetRecastPreview(int quality) {
    GameRunningData* model = LiveRunningData();
    if (quality < 0 || !model) {
        if (Icon_Recast_ItemRandom) Icon_Recast_ItemRandom->SetSprite(mOriginSp_);
        if (Bg_Recast_Item_4) Bg_Recast_Item_4->SetSprite(mOriginSp2_);
        return;
    }
    // Quality 2, for example, takes the icon of item row 12 and the background of quality 3, one
    // step above the input.
    if (auto random = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, quality + 10))
        random->GetIcon(equipmentsprites::Into(Icon_Recast_ItemRandom.get(), false));
    model->GetBackIconByType(static_cast<QualityType>(quality + 1),
                             equipmentsprites::Into(Bg_Recast_Item_4.get(), false));
}

// Updates the price, the success rate and the preview for the chosen quality. A missing price or
// one in another currency leaves all of them unchanged. The cost and rate stored here are the ones
// Recast uses, so this must have run for the full selection before.
void UI_Equip_Forge::ShowRecastPrice(int quality, bool full) {
    const auto price = GameRunningData::GetRecastPrice(static_cast<QualityType>(quality));
    if (!price || price->currencyRow != kDiamondRow) return;
    mConsumeCount_ = price->cost;
    if (!full) {
        if (Slider_Recast) Slider_Recast->SetValue(0);
    } else {
        const int base = price->baseRate;
        float rate = static_cast<float>(base);
        // A base rate of 100 cannot be raised, so the levels are not looked at.
        if (base != 100)
            for (const auto& piece : SelectedPieces(Op::eRecast)) {
                // The level cap is a divisor and is held at 1 or more.
                const int cap = std::max(1, piece->mLvUpMaxLvVal_);
                // Each piece can add up to a third of what is missing to 100. With base 40 and cap
                // 20 a third is 20, so levels 11, 6 and 1 add 10, 5 and 0 and the rate is 55.
                // Level 1 adds nothing, and a piece at its cap falls just short of its full third.
                rate += static_cast<float>(100 - base) / 3.0f * static_cast<float>(piece->mLv_.Value() - 1) /
                        static_cast<float>(cap);
            }
        // The true rate is stored at once; only the slider and the label are animated towards it.
        mSuccessRata_ = rate;
        const float from = Slider_Recast ? Slider_Recast->value() * 100.0f : 0.0f;
        if (rate != from) {
            // The animation holds references to the widgets and not to the window, and checks them
            // at each step, as a widget may be gone before it ends.
            engine::Ref<engine::Slider> slider = Slider_Recast;
            engine::Ref<engine::Text> label = Text_Success;
            // The getter and the setter must work on the same number, so both share it through
            // this pointer, which also outlives this call.
            auto value = std::make_shared<float>(from);
            const std::string format = mSuccessRateStr;
            engine::Tweens::To([value] { return *value; },
                               [value, slider, label, format](float x) {
                                   *value = x;
                                   if (slider) slider->SetValue(x / 100.0f);
                                   WidgetSupport::SetText(label.get(), RateText(format, x));
                               },
                               rate, kRateSlideTime)
                .SetUpdate(true)
                .SetLink(gameObject());
        }
    }
    SetRecastPreview(quality);
    WidgetSupport::SetText(Text_RecastGem.get(), std::to_string(mConsumeCount_));
}

// Derives the recast tab's look from its slots. The button needs three pieces and no recast in
// progress, so a refresh during a running recast does not bring it back.
void UI_Equip_Forge::RefreshRecastItemState() {
    const auto selected = SelectedPieces(Op::eRecast);
    const bool full = selected.size() == static_cast<std::size_t>(kFuseInputs);
    const bool empty = selected.empty();
    UI_WindowBase::SetShown(Btn_RecastGem_Normal.get(), full && !recasting_);
    UI_WindowBase::SetShown(Text_Success.get(), full);
    UI_WindowBase::SetShown(Text_RecastLevel_Tips.get(), full);
    UI_WindowBase::SetShown(FX_zhuangbei_he.get(), full);
    UI_WindowBase::SetShown(Text_SelectEquipTips.get(), !full);
    UI_WindowBase::SetShown(FX_zhuangbei_ju.get(), !full);
    UI_WindowBase::SetShown(Btn_Clear_Racast.get(), !empty);
    // The first selected piece fixes both the quality and the kind, skill or not. The default
    // value is not used while nothing is selected.
    const QualityType q = empty ? QualityType{} : selected.front()->mQualityType_;
    const bool skill = !empty && IsSkill(*selected.front());
    if (empty) {
        if (Slider_Recast) Slider_Recast->SetValue(0);
        SetRecastPreview(-1);
    } else {
        ShowRecastPrice(static_cast<int>(q), full);
    }
    for (const auto& piece : mRecastDataList) {
        State state = State::eNormal;
        if (!empty) {
            // A different quality is locked first, then chosen pieces are marked, then a full
            // selection locks the remainder. Until it is full, pieces of the same quality stay
            // open only if they are of the same kind as the first.
            if (piece->mQualityType_ != q)
                state = State::eLocked;
            else if (Contains(selected, piece))
                state = State::eSelected;
            else if (full)
                state = State::eLocked;
            else
                state = IsSkill(*piece) == skill ? State::eNormal : State::eLocked;
        }
        piece->mForceState_ = static_cast<int>(state);
    }
    FireForceStates();
}

// Pays for a recast and starts it. All checks come before the payment, and each one that fails
// leaves diamonds and pieces as they were.
void UI_Equip_Forge::Recast() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const auto pieces = SelectedPieces(Op::eRecast);
    if (!model || !gm || recasting_ || pieces.size() != static_cast<std::size_t>(kFuseInputs)) return;
    const auto price = GameRunningData::GetRecastPrice(pieces.front()->mQualityType_);
    if (!price || price->currencyRow != kDiamondRow) return;
    // Paying for a draw that cannot yield anything would take the diamonds for nothing.
    if (!GameRunningData::RecastResultRow(pieces.front()->mGoodType_, pieces.front()->mQualityType_)) {
        engine::Log::Warning("Recast: quality " + std::to_string(static_cast<int>(pieces.front()->mQualityType_)) +
                             " has no next random equipment; nothing recast");
        return;
    }
    if (model->DiamondCount() < mConsumeCount_) {
        model->ShowTips(kShortOfDiamondsTip, true, "");
        return;
    }
    // The check shows its own message when there is no connection, so nothing more is reported
    // here.
    if (!NetManager::CheckNetConnectAndPopTips()) return;
    // Set before the payment so that a second press is turned away; RecastRoutine clears it once
    // the result window is gone.
    recasting_ = true;
    UI_WindowBase::SetShown(Btn_RecastGem_Normal.get(), false);
    model->ConsumeStorageItem(ItemType::eDiamond, mConsumeCount_, true, "gem_EquipRecast");
    // Spending is reported as a negative amount.
    gm->GoodsChangeByTypeDoDot(kDiamondRow, "recast_consumeGem", -mConsumeCount_, false);
    // The outcome is decided once here, from the rate ShowRecastPrice stored, and then passed on
    // to the result window.
    const bool success = IsRecastSuccess(mSuccessRata_, engine::Random::Range(0, 100));
    StartCoroutine(RecastRoutine(success));
    NimboSdk::Instance().TrackEvent("Remodel_gems", "value," + std::to_string(mConsumeCount_));
}

// Shows the result window and waits for it to close. If the window could not be created the wait
// has nothing to hold it, so the tab is released again.
engine::Routine UI_Equip_Forge::RecastRoutine(bool success) {
    const auto pieces = SelectedPieces(Op::eRecast);
    auto* pop = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Equip_Forge_Pop>(
        UI_Equip_Forge_Pop::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
    if (pop) pop->InitWithData(pieces, OperationType::eRecast, success);
    static constexpr const char* kRemodel[] = {"Remodel_Common", "Remodel_Uncommon", "Remodel_Rare", "Remodel_Epic",
                                               "Remodel_Mythical"};
    const int quality = pieces.empty() ? -1 : static_cast<int>(pieces.front()->mQualityType_);
    // The table covers qualities 0 to 4; an empty selection gives -1, and like any higher quality
    // it sends no event.
    if (quality >= 0 && quality < static_cast<int>(std::size(kRemodel)))
        NimboSdk::Instance().TrackEvent(kRemodel[quality], "");
    auto gone = [] { return !UI_Manager::GetInstance()->IsWindowExist(UI_Equip_Forge_Pop::kName); };
    co_await engine::WaitUntil(gone);
    recasting_ = false;
    // After a success the list is rebuilt and the slots emptied. After a failure the slots keep
    // their pieces and the button returns, so the player can try again with the same three.
    if (success) {
        RefreshRecastListView();
        mEquipChangedTag = true;
        CheckMark();
    } else {
        UI_WindowBase::SetShown(Btn_RecastGem_Normal.get(), true);
    }
}

void UI_Equip_Forge::ShowEvolutionList() {
    GameRunningData* model = LiveRunningData();
    std::vector<std::shared_ptr<IEvolutionData>> views;
    if (model)
        for (const EvolutionData& recipe : model->GetEvolutionList())
            views.push_back(std::make_shared<EvolutionView>(&recipe));
    if (auto* list = ListOf<EvolutionScrollController, EvolutionCell>(Panel_Evolution.get(), kEvolutionRow))
        list->SetData(views);
}

// Opens the second evolution panel for one recipe. An index out of range, or a recipe lacking its
// goal or a material, leaves the screen unchanged.
void UI_Equip_Forge::ToDoEvolution(int index) {
    GameRunningData* model = LiveRunningData();
    if (!model || index < 0 || index >= static_cast<int>(model->GetEvolutionList().size())) return;
    const EvolutionData& recipe = model->GetEvolutionList()[static_cast<std::size_t>(index)];
    if (!recipe.mGoalEquip || !recipe.mMtEquip1 || !recipe.mMtEquip2) {
        engine::Log::Warning("Evolution: recipe " + std::to_string(index) + " lacks its goal or a material");
        return;
    }
    mEvolutionIndex = index;
    // The goal stands first and alone. Evolve appends the two chosen pieces and relies on exactly
    // one entry being there.
    mSelectedDataList = {recipe.mGoalEquip};
    UI_WindowBase::SetShown(Panel_Evolution_Part2.get(), true);
    struct Placeholder {
        engine::Image *frame, *typeBack, *typeIcon, *skillIcon, *skillBack, *icon;
    };
    const Placeholder places[] = {{MtEquip1.get(), MtEquip_EquipType1.get(), MtEquip_TypeIcon1.get(),
                                   MtEquip_SkillIcon1.get(), MtEquip_SkillBg1.get(), MtEquip_Icon1.get()},
                                  {MtEquip2.get(), MtEquip_EquipType2.get(), MtEquip_TypeIcon2.get(),
                                   MtEquip_SkillIcon2.get(), MtEquip_SkillBg2.get(), MtEquip_Icon2.get()}};
    const std::shared_ptr<BaseEquipmentData> materials[] = {recipe.mMtEquip1, recipe.mMtEquip2};
    for (int i = 0; i < kEvolutionInputs; ++i) {
        const Placeholder& p = places[i];
        const auto& m = materials[i];
        using equipmentsprites::Into;
        model->GetBackIconByType(m->mQualityType_, Into(p.frame, false));
        model->GetTypeBackIconByType(m->mQualityType_, Into(p.typeBack, false));
        // The sprite may arrive after this method has returned, so the callback keeps a reference
        // of its own and checks it before use.
        engine::Ref<engine::Image> typeIcon(p.typeIcon);
        model->GetTypeIconByType(m->mGoodType_, [typeIcon](engine::Sprite* sprite) {
            if (!typeIcon || !sprite) return;
            typeIcon->SetSprite(engine::Ref<engine::Sprite>(sprite));
            typeIcon->SetNativeSize();
        });
        // Skill equipment has its own icon and background images; the plain icon is hidden for it,
        // and the skill background is hidden for everything else.
        const bool skill = IsSkill(*m);
        m->GetIcon(Into(skill ? p.skillIcon : p.icon, false));
        if (skill) m->GetSkillBack(Into(p.skillBack, false));
        UI_WindowBase::SetShown(p.skillBack, skill);
        UI_WindowBase::SetShown(p.icon, !skill);
        for (engine::Image* image : {p.frame, p.typeBack, p.typeIcon, p.skillIcon, p.skillBack, p.icon}) {
            if (!image) continue;
            // The placeholders stay grey behind the slots to show what is needed. The grey effect
            // is added once and found again when another recipe opens.
            auto* gray = image->gameObject()->GetComponent<UI_Gray>();
            if (!gray) gray = image->gameObject()->AddComponent<UI_Gray>();
            if (gray) gray->SetGray(true, true);
        }
    }
    HideSlots(Op::eEvolution);
    UI_WindowBase::SetShown(Btn_Clear_Evolution_Part2.get(), false);
    costEvolutionMtCount = recipe.mMtCount;
    const int owned = model->GetStorageItemByType(ItemType::eEvolution)->mCount_();
    // The owned amount turns red when it falls short: owning 3 of 5 shows a red 3 before /5, and
    // owning 5 shows plain 5/5.
    WidgetSupport::SetText(Text_Evolution_Count.get(),
                           Format(owned < costEvolutionMtCount ? "<color=#FF0000>{0}</color>/{1}" : "{0}/{1}", owned,
                                  costEvolutionMtCount));
    WidgetSupport::SetText(Text_Name_Evolution_Part2.get(), recipe.mGoalEquip->mName_());
    const auto goal = std::make_shared<EquipmentView>(recipe.mGoalEquip);
    // The goal widget is taken from the pool for the first recipe and refilled for later ones;
    // CloseWindow gives it back.
    if (!mEvolutionGoalItem) {
        mEvolutionGoalItem = ItemEquip::CreateItemEquipFromPool(goal);
        if (mEvolutionGoalItem && Equip_Ultimate_Pos_Part2) {
            mEvolutionGoalItem->transform()->SetParent(Equip_Ultimate_Pos_Part2.get(), false);
            mEvolutionGoalItem->transform()->SetLocalPosition({0, 0, 0});
        }
    } else {
        mEvolutionGoalItem->InitWithData(goal);
    }
    if (mEvolutionGoalItem) mEvolutionGoalItem->SetClickEnable(false);
    SetAllForceStates(State::eNormal);
    // These two keys decide which slot a piece belongs to, so they have to be set before pieces
    // can be added or the states refreshed.
    mtIndex1 = CalculateIndex(*recipe.mMtEquip1);
    mtIndex2 = CalculateIndex(*recipe.mMtEquip2);
    EvolutionMTDataList.clear();
    // All pieces of the first material are listed before those of the second, each group in
    // storage order.
    for (const int key : {mtIndex1, mtIndex2})
        for (const auto& piece : model->GetAllEquipmentList())
            if (CalculateIndex(*piece) == key) EvolutionMTDataList.push_back(piece);
    HandToList(Panel_Evolution_Part2.get(), EvolutionMTDataList);
    UI_WindowBase::SetShown(Text_Evolution_empty.get(), EvolutionMTDataList.empty());
    RefreshEvolutionItemState();
}

// Derives the evolution panel's look from its two slots. Each slot locks only the pieces of its
// own material, so filling one leaves the choice for the other open.
void UI_Equip_Forge::RefreshEvolutionItemState() {
    const EquipPtr first = SlotPiece(Op::eEvolution, 0);
    const EquipPtr second = SlotPiece(Op::eEvolution, 1);
    int level = 0;
    for (const auto& piece : {first, second})
        if (piece) level = std::max(level, piece->mLv_.Value());
    // The goal previews the higher of the two levels: 12 and 7 show 12, and with both slots empty
    // it shows 1.
    if (mEvolutionGoalItem) mEvolutionGoalItem->SetLevel(std::max(level, 1));
    UI_WindowBase::SetShown(Btn_Clear_Evolution_Part2.get(), first || second);
    for (const auto& piece : EvolutionMTDataList) {
        const int key = CalculateIndex(*piece);
        State state = State::eNormal;
        if (first && key == mtIndex1)
            state = piece == first ? State::eSelected : State::eLocked;
        else if (second && key == mtIndex2)
            state = piece == second ? State::eSelected : State::eLocked;
        piece->mForceState_ = static_cast<int>(state);
    }
    FireForceStates();
}

// Checks both materials, then the stones, then the prepared goal, and each failure ends before
// anything is spent.
void UI_Equip_Forge::Evolve() {
    GameRunningData* model = LiveRunningData();
    if (!model || evolving_) return;
    const EquipPtr first = SlotPiece(Op::eEvolution, 0);
    const EquipPtr second = SlotPiece(Op::eEvolution, 1);
    if (!first || !second) {
        model->ShowTips(kMaterialsMissingTip, true, "");
        return;
    }
    if (model->GetStorageItemByType(ItemType::eEvolution)->mCount_() < costEvolutionMtCount) {
        model->ShowTips(kTooFewStonesTip, true, "");
        return;
    }
    if (mSelectedDataList.size() != 1) return;
    // The stones go only once the evolution is sure to run, and the button stays off until it has.
    evolving_ = true;
    if (Btn_Evolution_Part2) Btn_Evolution_Part2->SetInteractable(false);
    auto* pop = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Equip_Forge_Pop>(
        UI_Equip_Forge_Pop::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
    if (!pop) {
        engine::Log::Error("Evolution: the result window could not be opened; nothing spent");
        evolving_ = false;
        if (Btn_Evolution_Part2) Btn_Evolution_Part2->SetInteractable(true);
        return;
    }
    model->ConsumeStorageItem(ItemType::eEvolution, costEvolutionMtCount, true, "");
    // The result window receives the goal, the first material and the second, in that order.
    mSelectedDataList.push_back(first);
    mSelectedDataList.push_back(second);
    pop->InitWithData(mSelectedDataList, OperationType::eEvolution, true);
    static constexpr const char* kAdvance[] = {"advance_pentrator",   "advance_stardevourer",  "advance_lightringer",
                                               "advance_nebulashell", "advance_blessedshield", "advance_serpentshield",
                                               "advance_meteorchip",  "advance_falconschip",   "advance_stingerchip",
                                               "advance_blossom",     "advance_nightingale",   "advance_spark"};
    // Events are looked up by recipe index, and a recipe beyond the table sends none.
    if (mEvolutionIndex >= 0 && mEvolutionIndex < static_cast<int>(std::size(kAdvance)))
        NimboSdk::Instance().TrackEvent(kAdvance[mEvolutionIndex], "");
    StartCoroutine(EvolutionRoutine());
}

// Waits for the result window to close, then unlocks the button, returns to the recipe list and
// marks the equipment as changed for CloseWindow.
engine::Routine UI_Equip_Forge::EvolutionRoutine() {
    auto gone = [] { return !UI_Manager::GetInstance()->IsWindowExist(UI_Equip_Forge_Pop::kName); };
    co_await engine::WaitUntil(gone);
    evolving_ = false;
    if (Btn_Evolution_Part2) Btn_Evolution_Part2->SetInteractable(true);
    CloseEvolutionPanel();
    CheckMark();
    ShowEvolutionList();
    mEquipChangedTag = true;
}

void UI_Equip_Forge::CloseEvolutionPanel() {
    UI_WindowBase::SetShown(Panel_Evolution_Part2.get(), false);
    HideSlots(Op::eEvolution);
    mSelectedDataList.clear();
    SetAllForceStates(State::eNormal);
}

// Puts a piece into the open tab's slots, moving it from sPos. It does not check whether the piece
// fits the selection; the states written by the refresh methods are what mark a piece as locked.
void UI_Equip_Forge::AddItemToForge(const std::shared_ptr<IBaseEquipmentData>& data, const engine::Vector3& sPos) {
    const auto piece = PieceOf(data);
    if (!piece || mOt_ == Op::eNone) return;
    if (mOt_ == Op::eEvolution) {
        // In evolution the base decides the slot: the first material goes to slot 0 and anything
        // else to slot 1, replacing what was there.
        PutInSlot(mOt_, CalculateIndex(*piece) == mtIndex1 ? 0 : 1, piece, sPos);
        RefreshEvolutionItemState();
        return;
    }
    // The position is saved at each pick, so RefreshRecastListView can return to it after the
    // recast.
    if (mOt_ == Op::eRecast)
        if (auto* list = ListOf<RecycleScrollConrollerNew, ItemRowForce>(Panel_Recast.get(), kForgeRow))
            if (list->scroller) mLastRecastScrollPos = list->scroller->ScrollPosition();
    const Slots& slots = SlotsOf(mOt_);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The first hidden slot is used, so a gap left by a removed piece is filled before later
        // slots. When all are taken the call changes nothing.
        if (!slots[i] || slots[i]->gameObject()->activeSelf()) continue;
        PutInSlot(mOt_, i, piece, sPos);
        if (mOt_ == Op::eRecast)
            RefreshRecastItemState();
        else
            RefreshForgeItemState();
        return;
    }
}

// Takes a piece out of its slot. The other slots do not move up, which SelectedPieces and
// AddItemToForge both allow for.
void UI_Equip_Forge::RemoveItemFromForge(const std::shared_ptr<IBaseEquipmentData>& data) {
    const auto piece = PieceOf(data);
    if (!piece) return;
    if (mOt_ == Op::eEvolution) {
        // Uses the same base rule as AddItemToForge, so the piece is found in the slot it was put
        // into.
        const std::size_t slot = CalculateIndex(*piece) == mtIndex1 ? 0 : 1;
        UI_WindowBase::SetShown(mEvolutionSelectItemList[slot].get(), false);
        evolutionPieces_[slot] = nullptr;
        RefreshEvolutionItemState();
        return;
    }
    for (std::size_t i = 0; i < SlotsOf(mOt_).size(); ++i) {
        if (SlotPiece(mOt_, i) != piece) continue;
        UI_WindowBase::SetShown(SlotsOf(mOt_)[i], false);
        PiecesOf(mOt_)[i] = nullptr;
        if (mOt_ == Op::eRecast)
            RefreshRecastItemState();
        else
            RefreshForgeItemState();
        return;
    }
}

// Returns how many pieces could go together with this one, from the counts of the last list
// rebuild. Groups too small to use give 0: a count of 2 returns 0 and a count of 5 returns 5. The
// evolution tab has no counts and gives 0.
int UI_Equip_Forge::GetSameCount(const std::shared_ptr<IBaseEquipmentData>& data) const {
    const auto piece = PieceOf(data);
    if (!piece) return 0;
    const auto countOf = [](const auto& counts, const auto& key) {
        const auto it = counts.find(key);
        return it != counts.end() && it->second > 2 ? it->second : 0;
    };
    if (mOt_ == Op::eForge) return countOf(mSameEquipmentCountDic, CalculateIndex(*piece));
    if (mOt_ == Op::eRecast)
        return countOf(IsSkill(*piece) ? mSameQualityStageSkillEquipCountDic : mSameQualityEquipmentCountDic,
                       piece->mQualityType_);
    return 0;
}

// Recomputes the hint marks on all three tabs from storage, without touching the lists or counts
// of the open tab.
void UI_Equip_Forge::CheckMark() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // The recast mark needs both the unlocked stage and the flag that SwitchTab clears on a visit,
    // so it does not come back while the flag stays off.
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
        // The walk stops early only when both marks are settled.
        if (fuse && recast) break;
    }
    UI_WindowBase::SetShown(Mark_HintNum_Fuse.get(), fuse);
    UI_WindowBase::SetShown(Mark_HintNum_Recast.get(), recast);
    // Cells made in this frame still read the previous value.
    engine::Ref<engine::GameObject> self(gameObject());
    // By the next frame the window may be destroyed, so the reference is checked before the member
    // is written.
    gm->PushActionNextFrame([self, this, recast] {
        if (self) mIsShowRecastMark = recast;
    });
    bool evolution = false;
    auto& recipes = model->GetEvolutionList();
    if (model->mAchieveStage_ >= kEvolutionMarkStage && !recipes.empty()) {
        const auto& storage = model->GetAllEquipmentList();
        // There is no early exit: each recipe needs its own mMakeTag, even after one has already
        // turned the mark on.
        for (EvolutionData& recipe : recipes) {
            recipe.mMakeTag = false;
            if (!recipe.mMtEquip1 || !recipe.mMtEquip2) continue;
            const auto first = std::find_if(storage.begin(), storage.end(),
                                            [&](const EquipPtr& p) { return SameBase(*p, *recipe.mMtEquip1); });
            if (first == storage.end()) continue;
            // A piece counted as the first material is never the second too.
            recipe.mMakeTag = std::any_of(storage.begin(), storage.end(), [&](const EquipPtr& p) {
                return p != *first && !SameBase(*p, *recipe.mMtEquip1) && SameBase(*p, *recipe.mMtEquip2);
            });
            evolution = evolution || recipe.mMakeTag;
        }
    }
    UI_WindowBase::SetShown(Mark_HintNum_Evolution.get(), evolution);
}

// Runs a fusion from the confirm button. The selection is read again here, and anything but three
// pieces ends it before a window opens.
engine::Routine UI_Equip_Forge::Fuse() {
    const std::string tutor = WidgetSupport::RunningTutorialName();
    GameManager* gm = LiveGameManager();
    if (gm && (tutor == "Fuse" || tutor == "Fuse1")) gm->DoFirstTimeDotLogic("FirstTime107_ConfirmClickFuse");
    const auto pieces = SelectedPieces(Op::eForge);
    if (pieces.size() != static_cast<std::size_t>(kFuseInputs)) co_return;
    // Hidden before the window opens so that the same fusion cannot be started twice.
    UI_WindowBase::SetShown(Btn_Forge.get(), false);
    auto* pop = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Equip_Forge_Pop>(
        UI_Equip_Forge_Pop::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
    if (pop) pop->InitWithData(pieces, OperationType::eForge, true);
    auto gone = [] { return !UI_Manager::GetInstance()->IsWindowExist(UI_Equip_Forge_Pop::kName); };
    co_await engine::WaitUntil(gone);
    // The rebuild empties the slots, whose pieces may no longer exist after the fusion.
    RefreshListView();
    mEquipChangedTag = true;
    CheckMark();
}

// Connects the rule panels. The info buttons, the close button and a click on the panel all call
// the same toggle, which opens or closes depending on the present state.
void UI_Equip_Forge::WireRules() {
    struct Rule {
        Op tab;
        engine::Button* info;
        engine::Button* info2;
        engine::Button* close;
        UI_EventExtend* panel;
    };
    const Rule rules[] = {
        {Op::eForge, Btn_Info_Fuse.get(), nullptr, Btn_Close_FuseRule.get(), Panel_Fuse_Rule.get()},
        {Op::eRecast, Btn_Info_Racast.get(), nullptr, Btn_Close_RacastRule.get(), Panel_Recast_Rule.get()},
        {Op::eEvolution, Btn_Info_Evolution.get(), Btn_Info_Evolution_Part2.get(), Btn_Close_EvolutionRule.get(),
         Panel_Evolution_Rule.get()}};
    for (const Rule& rule : rules) {
        const Op tab = rule.tab;
        for (engine::Button* button : {rule.info, rule.info2, rule.close})
            if (button) button->onClick().AddListener([this, tab] { ToggleRule(tab); });
        if (rule.panel) {
            rule.panel->OnClick = [this, tab](engine::PointerEventData&) { ToggleRule(tab); };
            // Hidden, fully transparent and, further down, scaled to zero is the closed state from
            // which the first toggle opens the panel.
            UI_WindowBase::SetShown(rule.panel, false);
            if (auto* group = rule.panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        }
    }
    for (const auto& body : {PopupFuseRule, PopupRacastRule, PopupEvolutionRule})
        if (body) body->SetLocalScale({0, 0, 0});
}

// RuleActType holds the tab whose panel is being animated, and while it is set all further toggles
// are ignored. The callback given to TogglePopupPanel sets it back.
void UI_Equip_Forge::ToggleRule(OperationType tab) {
    if (RuleActType != Op::eNone) return;
    UI_EventExtend* panel = tab == Op::eRecast      ? Panel_Recast_Rule.get()
                            : tab == Op::eEvolution ? Panel_Evolution_Rule.get()
                                                    : Panel_Fuse_Rule.get();
    engine::Transform* body = tab == Op::eRecast      ? PopupRacastRule.get()
                              : tab == Op::eEvolution ? PopupEvolutionRule.get()
                                                      : PopupFuseRule.get();
    engine::Button* close = tab == Op::eRecast      ? Btn_Close_RacastRule.get()
                            : tab == Op::eEvolution ? Btn_Close_EvolutionRule.get()
                                                    : Btn_Close_FuseRule.get();
    // Must return before RuleActType is set; otherwise no animation would run to clear it, and
    // both the rules and the back key would stay blocked.
    if (!panel || !body) return;
    RuleActType = tab;
    TogglePopupPanel(*panel, *body, close, *gameObject(), [this] { RuleActType = Op::eNone; });
}

// The back key undoes one layer at a time: an open rule panel first, then, through CloseWindow,
// the second evolution panel, and last the window. During a rule animation it is ignored.
void UI_Equip_Forge::OnBackKey() {
    if (RuleActType != Op::eNone) return;
    const std::pair<UI_EventExtend*, Op> rules[] = {{Panel_Fuse_Rule.get(), Op::eForge},
                                                    {Panel_Recast_Rule.get(), Op::eRecast},
                                                    {Panel_Evolution_Rule.get(), Op::eEvolution}};
    for (const auto& [panel, tab] : rules)
        if (panel && panel->gameObject()->activeSelf()) {
            ToggleRule(tab);
            return;
        }
    CloseWindow();
}

void UI_Equip_Forge::CloseWindow() {
    if (left_) return;
    // With the second evolution panel open, closing only goes back to the recipe list, so left_
    // must not be set yet.
    if (Panel_Evolution_Part2 && Panel_Evolution_Part2->activeSelf()) {
        CloseEvolutionPanel();
        return;
    }
    left_ = true;
    RefuseClicksUntilDestroyed();
    // The slot widgets belong to the pool and are handed back before the window is removed, so
    // that they are not destroyed along with it.
    for (Slots* slots : {&mSelectItemList, &mRecastSelectItemList, &mEvolutionSelectItemList}) {
        for (auto& slot : *slots)
            if (slot) WidgetSupport::ReturnToPool(slot->gameObject());
        slots->clear();
    }
    if (mEvolutionGoalItem) mEvolutionGoalItem->PoolStore();
    mEvolutionGoalItem = nullptr;
    // Other equipment screens are refreshed only if a fusion, a successful recast or an evolution
    // took place.
    if (mEquipChangedTag) UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
    UI_Manager::GetInstance()->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_Equip_Forge::OnDestroy() {
    GameManager* gm = LiveGameManager();
    if (gm) gm->TeachNeedIndex = 0;
    // At shutdown the manager may already be gone, and it is used only if it still exists.
    if (UI_Manager::IsInstantiated()) {
        UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
        UI_Manager::GetInstance()->InvokeRefreshEvent("show", RefreshGroups::kShowOrHideMainMenu);
    }
    // The states sit on the shared pieces and would otherwise still be locked or selected after
    // this window is gone.
    SetAllForceStates(State::eNormal);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    UI_Equip_Forge_Generated::OnDestroy();
    if (gm) gm->UpLoadUserData(false);
}

ENGINE_REGISTER_TYPE(UI_Equip_Forge);

}  // namespace game
