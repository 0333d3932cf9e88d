/*
 * Runs one mission card of the bounty board through waiting, running and finished, and fills the
 * board's plane-choice panel when planes are to be sent. InitWith ties the card to a runtime
 * record owned by the game manager's list, draws it and wires its buttons, after which Tick keeps
 * the countdown going. Send builds the panel, Choose, Release and AutoFill edit the selection, and
 * ConfirmSend writes it to the record and saves. The board's plane cells and the card's
 * mWillShowPlaneIndexList_ are matched by position, so both have to keep the same order and
 * length.
 */
#include "screens/stages/DelegateItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/stages/Bg_Plane_1SAComponent.h"
#include "screens/stages/CruiseingPlaneItemSAComponent.h"
#include "screens/stages/DelegatePlaneItemSAComponent.h"
#include "screens/stages/MaybeRewardItemSAComponent.h"
#include "screens/stages/PlaneShowItemSAComponent.h"
#include "screens/stages/UI_FormationCruise.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// The position in this array is the quality number the configuration uses, so the order matters:
// quality 4 selects Skin_Lv_SS and Mission_SS.
constexpr std::array<const char*, 6> kQualities{"C", "B", "A", "S", "SS", "SSS"};
constexpr const char* kSentGroup = RefreshGroups::kRefreshHadSendBountyMission;
// Counted in frames, not seconds: at 60 frames a second the countdown redraws twice a second.
constexpr int kTimerFrames = 30;
constexpr float kFlyIn = 0.5f;

engine::Ref<engine::GameObject> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

// Clears earlier listeners first, because cards are set up again and the board's panel buttons
// pass from card to card; otherwise one click would also run the handlers of previous bindings.
void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

void FireSent() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", kSentGroup);
}

}  // namespace

// Hours are not split into days: 135 minutes give 02:15:00 and 1500 minutes give 25:00:00.
std::string DelegateItemSAComponent::DurationText(int minutes) {
    return fmt::format("{0:02}:{1:02}:00", minutes / 60, minutes % 60);
}

void DelegateItemSAComponent::Awake() {
    engine::Transform* t = transform();
    for (std::size_t q = 0; q < kQualities.size(); ++q) {
        Skin_Lv[q] = Child(t, std::string("Skin_Lv_") + kQualities[q]);
        Mission[q] = Child(t, std::string("Mission_") + kQualities[q]);
    }
    Text_Mission_Name = ScreenControls::Find<engine::Text>(t, "Text_Mission_Name");
    Send_Troops = Child(t, "Send_Troops");
    Text_Send_Time = ScreenControls::Find<engine::Text>(t, "Send_Troops/Text_Send_Time");
    Btn_Send = ScreenControls::Find<engine::Button>(t, "Send_Troops/Btn_Send");
    Cruiseing = Child(t, "Cruiseing");
    Slider_MissionTime = ScreenControls::Find<engine::Slider>(t, "Cruiseing/Slider_MissionTime");
    Text_MissionTime = ScreenControls::Find<engine::Text>(t, "Cruiseing/Text_MissionTime");
    Btn_SpeedUp = ScreenControls::Find<engine::Button>(t, "Cruiseing/Btn_SpeedUp");
    Text_GemNum_BuyTime = ScreenControls::Find<engine::Text>(t, "Cruiseing/Btn_SpeedUp/Text_GemNum_BuyTime");
    Btn_Stop = ScreenControls::Find<engine::Button>(t, "Cruiseing/Btn_Stop");
    Reward = Child(t, "Reward");
    Btn_Claim = ScreenControls::Find<engine::Button>(t, "Reward/Btn_Claim");
    PlaneObj = Child(t, "PlaneObj");
}

// Finds the record by address, not by content, so it works only while the card points into the
// manager's current list. Returns -1 without a manager, without a record, or when the record is
// not in the list, and callers must test for that before casting to an unsigned index.
std::ptrdiff_t DelegateItemSAComponent::IndexInBoard() const {
    GameManager* gm = LiveGameManager();
    if (!gm || !mBountyMissionRuntime_) return -1;
    const auto& board = gm->GetRuntimeBountyMissionList();
    for (std::size_t i = 0; i < board.size(); ++i)
        if (&board[i] == mBountyMissionRuntime_) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// A start time of 0 or below means the mission is waiting; ConfirmStop writes -1 to return to that
// state.
bool DelegateItemSAComponent::Started() const {
    return mBountyMissionRuntime_ && mBountyMissionRuntime_->mStartTime_ >= 1;
}

void DelegateItemSAComponent::InitWith(BountyMissionRuntime* mission, UI_FormationCruise* board) {
    mBountyMissionRuntime_ = mission;
    mFatherUI_ = board;
    GameManager* gm = LiveGameManager();
    if (!mission || !gm) return;
    mBountyMission_ = mission->GetMissionData(gm->GetRunningData()->GetBountyBaseConfig());
    if (!mBountyMission_) return;
    // Clamping at zero matters because a negative count cast to size_t would ask for an enormous
    // array. Assigning also drops any selection left from an earlier setup.
    mSelectItemArray_.assign(static_cast<std::size_t>(std::max(0, mBountyMission_->mNeedAllPlanesCount_)), {});
    const int q = mBountyMission_->mQuality_;
    // One skin and one mission decoration stay visible; a quality outside 0 to 5 matches no index
    // and hides them all.
    for (std::size_t i = 0; i < kQualities.size(); ++i) {
        UI_WindowBase::SetShown(Skin_Lv[i], static_cast<int>(i) == q);
        UI_WindowBase::SetShown(Mission[i], static_cast<int>(i) == q);
    }
    if (engine::Transform* templ = transform()->Find("MaybeRewardList/MaybeRewardItem")) {
        // A card set up again keeps its reward cells and fills them anew.
        std::size_t used = 0;
        for (const auto& reward : mBountyMission_->mRewardItemsList_) {
            if (!reward) continue;
            // A kept cell whose object is gone reads as null and is replaced at the same position,
            // so the list does not grow for it. Null rewards are skipped without advancing used,
            // which leaves no gaps.
            engine::GameObject* go = used < mRewardCells_.size() ? mRewardCells_[used].get() : nullptr;
            if (!go) {
                go = engine::Object::Instantiate(templ->gameObject(), templ->parent());
                if (used < mRewardCells_.size())
                    mRewardCells_[used] = go;
                else
                    mRewardCells_.emplace_back(go);
            }
            ++used;
            // The template is hidden at the end of a setup, so cells cloned from it later start
            // inactive, and cells hidden by a shorter reward list have to come back too.
            go->SetActive(true);
            if (auto* cell = go->GetComponent<MaybeRewardItemSAComponent>()) {
                reward->GetIcon(equipmentsprites::Into(cell->Icon_Item.get(), false));
                if (cell->Text_Count) cell->Text_Count->SetText(fmt::format("x{0}", reward->mCount_()));
            }
        }
        // With three cells from an earlier setup and two rewards now, the cell at index 2 is
        // hidden and kept for reuse.
        for (std::size_t i = used; i < mRewardCells_.size(); ++i)
            if (mRewardCells_[i]) mRewardCells_[i]->SetActive(false);
        UI_WindowBase::SetShown(templ, false);
    }
    if (Text_Mission_Name) Text_Mission_Name->SetText(Localizer::Get(mBountyMission_->mName_));
    if (Text_Send_Time) Text_Send_Time->SetText(DurationText(mBountyMission_->mCompleteTimes_));
    if (Text_GemNum_BuyTime) Text_GemNum_BuyTime->SetText(std::to_string(mBountyMission_->mNeedDiamondJumpOver1Hour_));
    // Forcing makes the next Tick draw the countdown at once instead of after up to 30 frames.
    DrawState(true);
    DrawSentPlanes();
    Rebind(Btn_SpeedUp.get(), [this] { SpeedUp(); });
    Rebind(Btn_Claim.get(), [this] { Claim(); });
    Rebind(Btn_Stop.get(), [this] { Stop(); });
    Rebind(Btn_Send.get(), [this] { Send(); });
}

// Visibility is decided right here whatever the argument; force only tells the next Tick to skip
// its frame wait, and passing false cancels a pending request. The plane pictures show for both
// running and finished missions, while the other three groups belong to one state each.
void DelegateItemSAComponent::DrawState(bool force) {
    mForceRefresh_ = force;
    GameManager* gm = LiveGameManager();
    if (!gm || !mBountyMissionRuntime_) return;
    const auto state = UI_FormationCruise::StateOf(*mBountyMissionRuntime_, gm->GetRunningData()->GetBountyBaseConfig(),
                                                   static_cast<std::int64_t>(gm->GetTimeStamp(false)));
    using S = UI_FormationCruise::MissionState;
    UI_WindowBase::SetShown(Send_Troops, state == S::eWaiting);
    UI_WindowBase::SetShown(Cruiseing, state == S::eRunning);
    UI_WindowBase::SetShown(PlaneObj, state != S::eWaiting);
    UI_WindowBase::SetShown(Reward, state == S::eFinished);
}

void DelegateItemSAComponent::Update() {
    Tick();
}

void DelegateItemSAComponent::Tick() {
    ++mUpdateTimer_;
    // Work happens on the 30th call or when forced. Both the counter and the flag are reset before
    // the checks below, so a card that has not started also uses up its forced refresh.
    if (mUpdateTimer_ < kTimerFrames && !mForceRefresh_) return;
    mUpdateTimer_ = 0;
    mForceRefresh_ = false;
    GameManager* gm = LiveGameManager();
    if (!gm || !mBountyMission_ || !Started()) return;
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    // The configured duration is in minutes and the timestamps are in seconds: 90 minutes become
    // 5400. Widening before the multiplication keeps it in 64 bits.
    const std::int64_t total = static_cast<std::int64_t>(mBountyMission_->mCompleteTimes_) * 60;
    const std::int64_t elapsed = now - mBountyMissionRuntime_->mStartTime_;
    // The test on total prevents a division by zero for a mission without a duration, which then
    // counts as finished below.
    if (Slider_MissionTime && total > 0)
        Slider_MissionTime->SetValue(static_cast<float>(elapsed) / static_cast<float>(total));
    const std::int64_t left = std::max<std::int64_t>(0, total - elapsed);
    // 3725 seconds left are shown as 01:02:05; the clamp above keeps the text at 00:00:00 once
    // time is up.
    if (Text_MissionTime)
        Text_MissionTime->SetText(fmt::format("{0:02}:{1:02}:{2:02}", left / 3600, left % 3600 / 60, left % 60));
    // Switches the card from countdown to claim. Passing true here would set the force flag again
    // on each pass and defeat the frame wait for as long as the finished card is shown.
    if (elapsed >= total) DrawState(false);
}

// Rebuilds the pictures from the record's plane indices, so the record must already be marked as
// started and its list filled. After a stop the old pictures stay in place under the hidden
// PlaneObj until the next send replaces them.
void DelegateItemSAComponent::DrawSentPlanes() {
    if (!Started() || !PlaneObj) return;
    engine::Transform* templ = PlaneObj->transform()->Find("CruiseingPlaneItem");
    if (templ) UI_WindowBase::SetShown(templ, false);
    for (auto& go : mAddedPlaneItemList_)
        if (go) engine::Object::Destroy(go.get());
    mAddedPlaneItemList_.clear();
    GameManager* gm = LiveGameManager();
    if (!templ || !gm) return;
    auto& planes = gm->GetRunningData()->GetAllPlaneDataDic();
    for (int index : mBountyMissionRuntime_->mSelectPlaneIndexList_) {
        const auto it = planes.find(index);
        // An index without plane data is skipped, so fewer pictures than sent planes may appear.
        if (it == planes.end() || !it->second) continue;
        engine::GameObject* go = engine::Object::Instantiate(templ->gameObject(), templ->parent());
        go->SetActive(true);
        if (auto* cell = go->GetComponent<CruiseingPlaneItemSAComponent>()) cell->Show(*it->second);
        mAddedPlaneItemList_.emplace_back(go);
    }
}

void DelegateItemSAComponent::SpeedUp() {
    GameManager* gm = LiveGameManager();
    // Looked up at click time rather than stored, since a claim on another card can shift
    // positions in the list.
    const std::ptrdiff_t index = IndexInBoard();
    if (!gm || index < 0) return;
    if (gm->SpeedUpBountyMission(static_cast<std::size_t>(index))) DrawState(true);
}

void DelegateItemSAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    const std::ptrdiff_t index = IndexInBoard();
    if (!gm || index < 0) return;
    // Locked before the claim so that a second click cannot claim again; it is unlocked only if
    // nothing was granted.
    if (Btn_Claim) Btn_Claim->SetInteractable(false);
    // The controller removes, frees, grants, counts and saves in one step; the dialog only shows the grant.
    auto granted = gm->ClaimBountyMission(static_cast<std::size_t>(index));
    if (granted.empty()) {
        if (Btn_Claim) Btn_Claim->SetInteractable(true);
        return;
    }
    // The record has left the list, so the pointer must not be used again. With it null, Started
    // is false and IndexInBoard gives -1, which turns later ticks and clicks into no-ops.
    mBountyMissionRuntime_ = nullptr;
    const BaseItemList list = BaseItemView::Of(granted);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        if (auto* got = ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition))
            got->InitWithData(list, false, false, "");
    // The board's other cards point into the list that just lost an entry: the board builds them again.
    if (mFatherUI_) mFatherUI_->BuildCards();
    // FireSent is a free function that touches no member, so it does not depend on this card
    // outliving the board's rebuild.
    FireSent();
}

// Changes nothing in the mission; it opens the board's confirmation panel and points the two
// buttons at this card. The panel is shared, so the card whose stop was pressed last is the one
// that Confirm acts on.
void DelegateItemSAComponent::Stop() {
    UI_FormationCruise* board = mFatherUI_.get();
    if (!board || !board->Panel_SureStop) return;
    UI_WindowBase::SetShown(board->Panel_SureStop, true);
    engine::Ref<DelegateItemSAComponent> self(this);
    Rebind(board->Btn_Cancel.get(), [board] { UI_WindowBase::SetShown(board->Panel_SureStop, false); });
    Rebind(board->Btn_Confirm.get(), [self] {
        if (self) self->ConfirmStop();
    });
}

void DelegateItemSAComponent::ConfirmStop() {
    GameManager* gm = LiveGameManager();
    if (mFatherUI_ && mFatherUI_->Panel_SureStop) UI_WindowBase::SetShown(mFatherUI_->Panel_SureStop, false);
    if (!gm || !mBountyMissionRuntime_) return;
    // Order matters: the planes are freed while the list still names them, then the list is
    // cleared, and the save comes after all three changes so that the stored state is consistent.
    mBountyMissionRuntime_->mStartTime_ = -1;
    for (int plane : mBountyMissionRuntime_->mSelectPlaneIndexList_) gm->RemovePlaneUsedInBounty(plane);
    mBountyMissionRuntime_->mSelectPlaneIndexList_.clear();
    gm->SaveBountyMissionData(gm->mArchiveData_.get(), true);
    DrawState(false);
    // The counter is raised before it is read, so the reported value includes this cancel.
    const int cancels = ++gm->mTE_BountyMissionCancelInfo_;
    NimboSdk::Instance().TrackEvent("click_dispatch", fmt::format("text,dispatch_cancel,value,{0}", cancels));
    FireSent();
}

// Opens and rebuilds the plane-choice panel for this card; the mission itself starts in
// ConfirmSend. Reopening discards a selection that was not confirmed.
void DelegateItemSAComponent::Send() {
    UI_FormationCruise* board = mFatherUI_.get();
    GameManager* gm = LiveGameManager();
    if (!board || !gm || !mBountyMission_ || !board->PlaneMission) return;
    board->PlaneMission->SetActive(true);
    mWillShowPlaneIndexList_.clear();
    UI_WindowBase::SetShown(board->Btn_ConfirmSend, false);
    // The label's initial text is the format pattern, so it is saved once before being
    // overwritten. Reading it again on a later opening would return the filled-in text, without
    // the placeholder for the duration.
    if (board->Str_NeedTime_.empty() && board->Text_NeedTime) board->Str_NeedTime_ = board->Text_NeedTime->text();
    if (board->Text_MissionName) board->Text_MissionName->SetText(Localizer::Get(mBountyMission_->mName_));
    if (board->Text_NeedTime)
        board->Text_NeedTime->SetText(
            fmt::format(fmt::runtime(board->Str_NeedTime_), DurationText(mBountyMission_->mCompleteTimes_)));
    for (auto& go : board->mPlaneSlotsList_)
        if (go) engine::Object::DestroyImmediate(go.get());
    for (auto& go : board->mPlaneItemList_)
        if (go) engine::Object::DestroyImmediate(go.get());
    // Both lists must start empty, because a cell's position in mPlaneItemList_ is later used to
    // look up its plane index; leftover entries would shift the two apart.
    board->mPlaneSlotsList_.clear();
    board->mPlaneItemList_.clear();
    engine::Transform* slotTempl = board->transform()->Find("PlaneMission/Slots/Bg_Plane_1");
    engine::Transform* cellTempl = board->transform()->Find("PlaneMission/Planes/DelegatePlaneItem");
    if (slotTempl) UI_WindowBase::SetShown(slotTempl, false);
    if (cellTempl) UI_WindowBase::SetShown(cellTempl, false);
    if (!slotTempl || !cellTempl) return;
    // The panel's buttons belong to the board and may outlive this card, so their handlers hold a
    // Ref and test it instead of capturing this.
    engine::Ref<DelegateItemSAComponent> self(this);
    for (std::size_t k = 0; k < mSelectItemArray_.size(); ++k) {
        engine::GameObject* go = engine::Object::Instantiate(slotTempl->gameObject(), slotTempl->parent());
        go->SetActive(true);
        board->mPlaneSlotsList_.emplace_back(go);
        auto* slot = go->GetComponent<Bg_Plane_1SAComponent>();
        // The fields follow the struct's declaration order: no cell, minimum quality 0, the slot,
        // and -1 for no plane chosen.
        mSelectItemArray_[k] = {nullptr, 0, slot, -1};
        if (!slot) continue;
        if (slot->PlaneShowItem && slot->PlaneShowItem->button)
            Rebind(slot->PlaneShowItem->button.get(), [self, k] {
                if (self) self->Release(k);
            });
        // The quality demand falls on the first slots. With three planes needed, two of them at
        // quality 3 or better, slots 0 and 1 show the S decoration and slot 2 takes any plane.
        if (static_cast<int>(k) < mBountyMission_->mNeedMinQualityPlaneCount_) {
            const int q = mBountyMission_->mNeedPlaneMinQuality_;
            mSelectItemArray_[k].mMinQuality_ = q;
            UI_WindowBase::SetShown(slot->Image_Plus[0], false);
            UI_WindowBase::SetShown(slot->Image_Board[0], false);
            // The range check protects the six-element arrays. For quality 0 the board image
            // hidden just above is shown again, while its plus image stays hidden.
            if (q >= 0 && q < 6) {
                UI_WindowBase::SetShown(slot->Image_Board[static_cast<std::size_t>(q)], true);
                if (q > 0) UI_WindowBase::SetShown(slot->Image_Plus[static_cast<std::size_t>(q)], true);
            }
        } else {
            UI_WindowBase::SetShown(slot->Image_Plus[0], false);
        }
    }
    auto& planes = gm->GetRunningData()->GetAllPlaneDataDic();
    for (const auto& [index, plane] : gm->GetRunningData()->GetAllUnLockPlaneDataDic())
        mWillShowPlaneIndexList_.push_back(index);
    // Best quality first, with equal qualities keeping the dictionary's order; AutoFill relies on
    // this order. Every unlocked index must also exist among all planes, since at() throws on a
    // missing key.
    std::stable_sort(mWillShowPlaneIndexList_.begin(), mWillShowPlaneIndexList_.end(),
                     [&planes](int a, int b) { return planes.at(a)->mQuality_ > planes.at(b)->mQuality_; });
    bool anyFree = false;
    for (int index : mWillShowPlaneIndexList_) {
        engine::GameObject* go = engine::Object::Instantiate(cellTempl->gameObject(), cellTempl->parent());
        go->SetActive(true);
        // Stored before the component check so that a clone lacking the component still occupies
        // its position and later cells keep matching their plane indices.
        board->mPlaneItemList_.emplace_back(go);
        auto* cell = go->GetComponent<DelegatePlaneItemSAComponent>();
        if (!cell) continue;
        const bool busy = gm->IsPlaneUsedInBounty(index);
        anyFree = anyFree || !busy;
        // The same overlay marks planes away on a mission and planes picked in this panel; Choose
        // and AutoFill read it to tell whether a cell is taken.
        UI_WindowBase::SetShown(cell->Bg_Cruiseing, busy);
        cell->Show(*planes.at(index));
        engine::Ref<DelegatePlaneItemSAComponent> c(cell);
        if (cell->button)
            Rebind(cell->button.get(), [self, c] {
                if (self && c) self->Choose(c.get());
            });
    }
    // One free plane is enough to enable the button, even if it fits no slot.
    if (board->Btn_AutoSend) board->Btn_AutoSend->SetInteractable(anyFree);
    Rebind(board->Btn_AutoSend.get(), [self] {
        if (self) self->AutoFill();
    });
    Rebind(board->Btn_ConfirmSend.get(), [self] {
        if (self) self->ConfirmSend();
    });
}

// The slot must be empty and either lie past the quality-bound ones or get a good enough plane.
// With two bound slots at quality 3, a quality 2 plane fits slot 2 but not slot 0. Callers have to
// pass a valid slot and have mBountyMission_ set.
bool DelegateItemSAComponent::Fits(std::size_t slot, const PlayerPlaneData& plane) const {
    return mSelectItemArray_[slot].mSelectPlaneIndex_ < 0 &&
           (static_cast<int>(slot) >= mBountyMission_->mNeedMinQualityPlaneCount_ ||
            plane.mQuality_ >= mBountyMission_->mNeedPlaneMinQuality_);
}

// Callers check Fits and mFatherUI_ first. Besides recording the plane, this marks its cell as
// taken and flies the slot's picture in from that cell.
void DelegateItemSAComponent::Assign(std::size_t slot, DelegatePlaneItemSAComponent* cell) {
    GameManager* gm = LiveGameManager();
    BountySelectPlaneData& entry = mSelectItemArray_[slot];
    const std::size_t cellIndex =
        static_cast<std::size_t>(std::find_if(mFatherUI_->mPlaneItemList_.begin(), mFatherUI_->mPlaneItemList_.end(),
                                              [cell](const auto& go) { return go.get() == cell->gameObject(); }) -
                                 mFatherUI_->mPlaneItemList_.begin());
    // A cell that is not found yields the list's size, which this test rejects because the index
    // list has the same length.
    if (cellIndex >= mWillShowPlaneIndexList_.size() || !gm) return;
    const int planeIndex = mWillShowPlaneIndexList_[cellIndex];
    entry.mSelectPlaneIndex_ = planeIndex;
    entry.mCurItemComponent_ = cell;
    UI_WindowBase::SetShown(cell->Bg_Cruiseing, true);
    if (entry.mSlot_ && entry.mSlot_->PlaneShowItem) {
        PlaneShowItemSAComponent* picture = entry.mSlot_->PlaneShowItem.get();
        UI_WindowBase::SetShown(picture, true);
        engine::Transform* t = picture->transform();
        // The resting place has to be read before the picture jumps to the cell's position, as it
        // is the target of the tween. The link ties the tween to the picture's object, which a
        // rebuild of the panel destroys.
        const engine::Vector3 place = t->localPosition();
        t->SetPosition(cell->transform()->position());
        engine::TransformTweens::LocalMove(t, place, kFlyIn)
            .SetEase(engine::Ease::OutSine)
            .SetLink(picture->gameObject());
        if (auto plane = gm->GetRunningData()->GetAllPlaneDataDic().at(planeIndex)) picture->Show(*plane);
    }
    SendCheck();
}

// Puts the plane in the first slot that accepts it, so a strong plane goes to a quality-bound slot
// while one is empty and a weak one passes on to the free slots. A taken cell, or a plane that
// fits nowhere, leaves the selection unchanged.
void DelegateItemSAComponent::Choose(DelegatePlaneItemSAComponent* cell) {
    GameManager* gm = LiveGameManager();
    if (!cell || !gm || !mFatherUI_ || !mBountyMission_) return;
    if (cell->Bg_Cruiseing && cell->Bg_Cruiseing->activeSelf()) return;
    const auto it = std::find_if(mFatherUI_->mPlaneItemList_.begin(), mFatherUI_->mPlaneItemList_.end(),
                                 [cell](const auto& go) { return go.get() == cell->gameObject(); });
    const auto pos = static_cast<std::size_t>(it - mFatherUI_->mPlaneItemList_.begin());
    if (pos >= mWillShowPlaneIndexList_.size()) return;
    const auto& plane = gm->GetRunningData()->GetAllPlaneDataDic().at(mWillShowPlaneIndexList_[pos]);
    for (std::size_t k = 0; k < mSelectItemArray_.size(); ++k) {
        if (!Fits(k, *plane)) continue;
        Assign(k, cell);
        return;
    }
}

// Undoes Assign: clears the cell's overlay, empties the entry and hides the slot's picture, which
// makes the plane available to Choose and AutoFill again.
void DelegateItemSAComponent::Release(std::size_t slot) {
    if (slot >= mSelectItemArray_.size()) return;
    BountySelectPlaneData& entry = mSelectItemArray_[slot];
    if (entry.mSelectPlaneIndex_ >= 0) {
        if (entry.mCurItemComponent_) UI_WindowBase::SetShown(entry.mCurItemComponent_->Bg_Cruiseing, false);
        entry.mCurItemComponent_ = nullptr;
        entry.mSelectPlaneIndex_ = -1;
        if (entry.mSlot_ && entry.mSlot_->PlaneShowItem) UI_WindowBase::SetShown(entry.mSlot_->PlaneShowItem, false);
    }
    SendCheck();
}

// Fills the remaining slots from the last to the first, trying planes from the weakest up, and
// keeps choices already made. With two slots, the first needing quality 2, and planes of quality
// 3, 2 and 0, slot 1 takes the 0 and slot 0 takes the 2, sparing the best plane.
void DelegateItemSAComponent::AutoFill() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mFatherUI_ || !mBountyMission_) return;
    auto& planes = gm->GetRunningData()->GetAllPlaneDataDic();
    // Testing before the decrement lets the body see index 0 without the unsigned counter wrapping
    // inside it.
    for (std::size_t k = mSelectItemArray_.size(); k-- > 0;) {
        if (mSelectItemArray_[k].mSelectPlaneIndex_ >= 0) continue;
        for (std::size_t i = mWillShowPlaneIndexList_.size(); i-- > 0;) {
            auto* cell = i < mFatherUI_->mPlaneItemList_.size() && mFatherUI_->mPlaneItemList_[i]
                             ? mFatherUI_->mPlaneItemList_[i]->GetComponent<DelegatePlaneItemSAComponent>()
                             : nullptr;
            if (!cell || (cell->Bg_Cruiseing && cell->Bg_Cruiseing->activeSelf())) continue;
            if (!Fits(k, *planes.at(mWillShowPlaneIndexList_[i]))) continue;
            Assign(k, cell);
            break;
        }
    }
    // Assign already checks after each placement; this call covers a run that placed nothing.
    SendCheck();
}

void DelegateItemSAComponent::SendCheck() {
    if (!mFatherUI_) return;
    // all_of is true for an empty array, so a mission that needs no planes gets its confirm button
    // once this runs.
    const bool full = std::all_of(mSelectItemArray_.begin(), mSelectItemArray_.end(),
                                  [](const BountySelectPlaneData& e) { return e.mSelectPlaneIndex_ >= 0; });
    UI_WindowBase::SetShown(mFatherUI_->Btn_ConfirmSend, full);
}

void DelegateItemSAComponent::ConfirmSend() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mBountyMissionRuntime_ || !mFatherUI_) return;
    // Checked again before anything is written, since an empty slot would put -1 into the record
    // and mark it as a used plane.
    if (!std::all_of(mSelectItemArray_.begin(), mSelectItemArray_.end(),
                     [](const BountySelectPlaneData& e) { return e.mSelectPlaneIndex_ >= 0; }))
        return;
    UI_WindowBase::SetShown(mFatherUI_->PlaneMission, false);
    // The start time must be set before the redraw below, because DrawSentPlanes returns early for
    // a mission that has not started.
    mBountyMissionRuntime_->mStartTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    mBountyMissionRuntime_->mSelectPlaneIndexList_.clear();
    for (const auto& e : mSelectItemArray_) {
        mBountyMissionRuntime_->mSelectPlaneIndexList_.push_back(e.mSelectPlaneIndex_);
        gm->SetPlaneUsedInBounty(e.mSelectPlaneIndex_);
    }
    // Saved after the start time, the plane list and the used marks are all in place, so the
    // stored mission matches what is in memory.
    gm->SaveBountyMissionData(gm->mArchiveData_.get(), true);
    DrawState(true);
    DrawSentPlanes();
    const int starts = ++gm->mTE_BountyMissionStartInfo_;
    NimboSdk::Instance().TrackEvent("click_dispatch", fmt::format("text,dispatch_start,value,{0}", starts));
    FireSent();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::DelegateItemSAComponent)
