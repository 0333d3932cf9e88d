/*
 * Lets the player choose one grand prize and then open a board of boxes that hide it among eight
 * fixed rewards. Init reads the reward table and either shows the choice or, when GameManager
 * already holds one, rebuilds the board from the records. ConfirmSelect stores the choice and
 * starts SetUpBoard, the animation that ends in a playable board. OnReqReward draws, records and
 * grants a reward, after which OpenBox only plays it out. The records map box position to reward
 * number and decide prices, glows and layout; mStage decides which input is accepted.
 */
#include "screens/chests/UI_LuckyChest.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ExtraSkill.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/LuckyChestDraw.h"
#include "screens/chests/UI_LuckyChest_Reset_Hint.h"
#include "screens/chests/UI_LuckyChest_RewardContent.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace game {

namespace {

constexpr const char* kReward = "gem_LuckyChestRewards";
constexpr int kSoundBoxShow = 29;
// The reset button unlocks at the sixth opened box: at 5/9 it is disabled and covered, at 6/9 it
// can be pressed.
constexpr int kResetFrom = 6;
constexpr int kSortingCap = 80;
constexpr int kNextSortingOrder = 100;
constexpr int kDialogOrder = 100;
constexpr int kSoundItemFly = 47;
constexpr int kSoundBoxOpenTen = 34;
constexpr int kModelColumn = 0;  // a wingman row's model key
constexpr float kTitleBelowTopMenu = 100;
constexpr const char* kMainMenuObject = "UI_MainMenuObj";
constexpr const char* kGlowClosed = "BoxFlopGlowGoldenParticle";
constexpr const char* kGlowGrand = "BoxFlopGlowPurpleParticle";
constexpr const char* kGlowGreen = "BoxFlopGlowGreenParticle";
constexpr const char* kGlowOpened = "BoxFlopGlowWhiteParticle";
constexpr float kGlowClosedLift = 16;
const engine::Vector3 kGlowClosedScale{0.08f, 0.09f, 0.1f};
constexpr float kGlowOpenedScale = 1.3f;

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

// Text that does not start with a number, or whose number does not fit an int, gives 0, while
// trailing characters are ignored: "12x" gives 12. Callers therefore cannot tell a bad argument
// from a real 0.
int ParseInt(const std::string& s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

// The result is both the tab number and the tens digit of the stored choice, so renumbering the
// groups would change what an already stored choice means. Kinds that return -1 cannot be offered
// as a grand prize.
int GroupOf(GoodType type) {
    switch (type) {
        case GoodType::eWeapon:
            return 0;
        case GoodType::eAmor:
            return 1;
        case GoodType::eMicrochip:
            return 2;
        case GoodType::eWingman:
            return 3;
        default:
            return -1;
    }
}

// A shown copy of the widget template at the origin of `at`.
template <class W>
W* CopyOf(const engine::Ref<W>& proto, engine::Transform* at) {
    if (!proto || !at) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(proto->gameObject(), at);
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    // Init hides the templates, so a copy has to be switched on before it can be seen.
    made->SetActive(true);
    return made->GetComponent<W>();
}

// From `from`'s place (when given) onto its own anchor's origin.
void FlyHome(engine::Transform* t, engine::Transform* from, float seconds, engine::Ease ease,
             const engine::GameObject* link) {
    // This sets a world position, so an object already parented to its own anchor can start at
    // another one's place and then travel to local zero.
    if (from) t->SetPosition(from->position());
    engine::TransformTweens::LocalMove(t, engine::Vector3::zero(), seconds).SetEase(ease).SetLink(link);
}

}  // namespace

// Builds the table from the linked rows. The second value of a row is its slot: 0 makes it a grand
// prize candidate, 1 to 8 a fixed reward, and other slots are ignored. The result is all or
// nothing: a missing model, an exception or a gap among the eight rewards gives nullopt, and Init
// then closes the window. Empty candidate groups are accepted.
std::optional<LuckyChestTable> LuckyChestTable::Read() {
    LuckyChestTable table;
    GameRunningData* model = LiveRunningData();
    if (!model) return std::nullopt;
    try {
        ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_Event_Draw, 0,
                    [&](int linked, int row, const std::vector<int>& v) {
                        // Values {500, 3} make reward 3 with a count of 500. An empty list reads
                        // as count 1 and slot 0, that is, a candidate.
                        const int count = v.empty() ? 1 : v[0];
                        const int k = v.size() > 1 ? v[1] : 0;
                        if (k == 0) {
                            // Candidates are created with a count of 1 whatever the row says, and
                            // are dropped unless they are equipment of one of the four groups.
                            auto item = model->CreateBaseItem(linked, row, 1, 1, 0);
                            auto* equip = dynamic_cast<BaseEquipmentData*>(item.get());
                            const int group = equip ? GroupOf(equip->mGoodType_) : -1;
                            if (group >= 0) table.candidates[static_cast<std::size_t>(group)].push_back(item);
                        } else if (k >= 1 && k <= 8 && !table.rewards.count(k)) {
                            // The first row that yields an item for a slot wins; later rows for
                            // the same slot are skipped by the condition above.
                            if (auto item = model->CreateBaseItem(linked, row, count, 1, 0)) table.rewards[k] = item;
                        }
                    });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LuckyChest: table 58 unreadable: ") + e.what());
        return std::nullopt;
    }
    for (int k = 1; k <= 8; ++k)
        if (!table.rewards.count(k)) {
            engine::Log::Error("LuckyChest: table 58 lacks reward " + std::to_string(k));
            return std::nullopt;
        }
    return table;
}

// Points at GameManager's own map, not at a copy, so a write through it changes the kept state.
// The map holds only opened boxes: {4: 0} means that the box at position 4 gave the grand prize.
// Null when there is no GameManager.
std::map<int, int>* UI_LuckyChest::Records() const {
    GameManager* gm = LiveGameManager();
    return gm ? &gm->mLuckyChestRecordIndexDic : nullptr;
}

int UI_LuckyChest::RandRewardIndex() const {
    const std::map<int, int>* records = Records();
    return records ? LuckyChestDraw::RandRewardIndex(*records) : 0;
}

// The first box is free. As soon as one record exists, the closed boxes cost kGemCost.
int UI_LuckyChest::BoxCost() const {
    const std::map<int, int>* records = Records();
    return records && !records->empty() ? kGemCost : 0;
}

std::string UI_LuckyChest::PreviewKey(const BaseItemData& candidate) {
    // Of the candidates' kinds only the wingmen's rows name a model.
    const auto* equip = dynamic_cast<const BaseEquipmentData*>(&candidate);
    if (!equip || equip->mGoodType_ != GoodType::eWingman) return {};
    const VornGameData vorn = BaseItemData::GetVornData();
    const auto table = static_cast<VornGameDataId>(equip->mDataTypeIndex_);
    // The row index comes from the item, so it is checked against the table's size before the
    // string is read.
    if (equip->mDataIndex_ < 0 || equip->mDataIndex_ >= vorn.GetGameDataCount(table)) return {};
    return std::string(vorn.GetGameDataString(table, equip->mDataIndex_, kModelColumn));
}

// Anchors are looked up by name, ItemPos0 for position 0 and so on. A missing board or anchor
// gives null, which CopyOf turns into no copy at all.
engine::Transform* UI_LuckyChest::Anchor(int position) const {
    engine::Transform* board = Img_Board ? Img_Board->transform() : nullptr;
    return board ? board->Find("ItemPos" + std::to_string(position)) : nullptr;
}

void UI_LuckyChest::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    chests::CapSorting(gameObject(), kSortingCap, kNextSortingOrder);
    // The tag stores the end time of the event run that was last opened, so the refresh goes out
    // once for each run rather than on each opening.
    if (gm->mLuckychestOpenTag_ != gm->mLuckyChestEndTime) {
        gm->mLuckychestOpenTag_ = gm->mLuckyChestEndTime;
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kCheckLuckyChest);
    }
    const auto back = [this] {
        RefuseClicksUntilDestroyed();
        Leave();
    };
    if (Btn_Back) Btn_Back->onClick().AddListener(back);
    RejoinBackKey(back);
    if (Btn_Select) Btn_Select->onClick().AddListener([this] { ConfirmSelect(); });
    if (Btn_Reset)
        Btn_Reset->onClick().AddListener([] {
            OpenWindow<UI_LuckyChest_Reset_Hint>(UI_LuckyChest_Reset_Hint::kName, WidgetSupport::kPopUp,
                                                 [](UI_LuckyChest_Reset_Hint&) {});
        });
    if (Btn_RewardContent)
        Btn_RewardContent->onClick().AddListener([this] {
            // The rewards are copied at the time of the press and the callback owns its copy, so
            // it does not depend on this window.
            auto rewards = mRewardDic;
            OpenWindow<UI_LuckyChest_RewardContent>(
                UI_LuckyChest_RewardContent::kName, WidgetSupport::kPopUp,
                [rewards](UI_LuckyChest_RewardContent& w) { w.SetRewards(rewards); });
        });
    const auto tabs = Tabs();
    for (int i = 0; i < LuckyChestTable::kGroups; ++i)
        if (engine::Toggle* tab = tabs[static_cast<std::size_t>(i)])
            tab->onValueChanged().AddListener([this, i](bool on) {
                // Switching tabs also sends an off notice to the tab being left; only the on
                // notice may change the group.
                if (on) RefreshGroupInfo(i);
            });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& arg) { OnReqReward(arg); }, RefreshGroups::kLuckyChest_ReqReward);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& arg) { SelectEquip(ParseInt(arg)); },
            RefreshGroups::kLuckyChest_SelectEquip);
    }
    UI_WindowBase::SetShown(Chest_Item, false);
    UI_WindowBase::SetShown(RewardItem, false);
    UI_WindowBase::SetShown(EquipItem, false);
    mEndTime = gm->mLuckyChestEndTime;
    mTimeStr = WidgetSupport::LabelFormat(Text_Time.get());
    std::optional<LuckyChestTable> table = LuckyChestTable::Read();
    // Leaving here comes before the main menu is hidden and before any board exists. OnDestroy
    // copes with that, as showing the menu again does no harm and RestorePreview returns when
    // nothing was taken over.
    if (!table) {
        Leave();
        return;
    }
    mEquipDataDic = table->candidates;
    for (auto& [k, item] : table->rewards) mRewardDic[k] = item;
    ShowMainMenuObject(false);
    gm->ShowOrHideMainMenu(false);
    // -1 means that no grand prize has been chosen yet. With a stored choice the preview objects
    // are not taken over, so InitModelTag stays unset and RestorePreview has nothing to undo.
    if (gm->mLuckyChestIndex == -1) {
        TakeOverPreview();
        ShowChoice();
    } else {
        // Undoes the packing in ConfirmSelect: 23 is group 2, candidate 3.
        mGroupIndex = gm->mLuckyChestIndex / 10;
        mSelectdIndex = gm->mLuckyChestIndex % 10;
        BuildRewards();
        LayoutBoard();
    }
    // Moves the button down by the notch height, so it must run only once per window or the offset
    // would add up.
    if (Btn_RewardContent && NimboSdk::Instance().HasNotch()) {
        engine::Transform* t = Btn_RewardContent->transform();
        const engine::Vector3 at = t->localPosition();
        t->SetLocalPosition({at.x, at.y - gm->mNotchAdaptY_, at.z});
    }
    StartCoroutine(NextFrameThen(&UI_LuckyChest::PlaceTitle));
}

// Runs a member function one frame later, for work that needs positions the layout has not
// produced yet.
engine::Routine UI_LuckyChest::NextFrameThen(void (UI_LuckyChest::*then)()) {
    co_await engine::NextFrame();
    (this->*then)();
}

// Keeps the title 100 units below the top menu's local height: a menu at 600 puts it at 500. It
// waits a frame after Init so that the menu has its place.
void UI_LuckyChest::PlaceTitle() {
    if (!Text_Title || !Obj_TopMenu) return;
    engine::Transform* title = Text_Title->transform();
    const engine::Vector3 at = title->localPosition();
    title->SetLocalPosition({at.x, Obj_TopMenu->transform()->localPosition().y - kTitleBelowTopMenu, at.z});
}

void UI_LuckyChest::ShowMainMenuObject(bool shown) const {
    GameManager* gm = LiveGameManager();
    if (engine::GameObject* menu = gm ? gm->GetRegisterGameObject(kMainMenuObject) : nullptr) menu->SetActive(shown);
}

// Fills slot 0 of the rewards with the chosen candidate; slots 1 to 8 come from the table. It must
// run before any box or reward cell is made, since those read the prize from mRewardDic. A
// negative index becomes a huge value in the cast and so fails the range checks too.
void UI_LuckyChest::BuildRewards() {
    const std::size_t g = static_cast<std::size_t>(mGroupIndex);
    const auto& group = g < mEquipDataDic.size() ? mEquipDataDic[g] : shown_;
    if (static_cast<std::size_t>(mSelectdIndex) < group.size()) {
        mRewardDic[0] = group[static_cast<std::size_t>(mSelectdIndex)];
    } else {
        // A stored choice can point past the end of its group, for instance when the group has
        // become shorter. The first candidate of the first filled group then takes its place, so
        // that slot 0 still has an item; with no candidates at all it stays unset.
        engine::Log::Error(fmt::format("LuckyChest: no candidate {} in group {}; the first one stands in",
                                       mSelectdIndex, mGroupIndex));
        for (const auto& list : mEquipDataDic)
            if (!list.empty()) {
                mRewardDic[0] = list.front();
                break;
            }
    }
}

// Enters the choice stage first, because RefreshGroupInfo and SelectEquip return at once in any
// other stage. The cells of all groups are built here a single time, and switching tabs merely
// shows or hides them.
void UI_LuckyChest::ShowChoice() {
    mStage = Stage::eChoice;
    UI_WindowBase::SetShown(Img_Choice, true);
    UI_WindowBase::SetShown(Img_Board, false);
    UI_WindowBase::SetShown(Btn_Reset, false);
    UI_WindowBase::SetShown(Img_OpenCount, false);
    UI_WindowBase::SetShown(Text_Tips, false);
    UI_WindowBase::SetShown(Btn_RewardContent, false);
    // The list's content is resized by this frame's layout; a drag now would spring against the old size.
    if (Scroll_EquipList) {
        Scroll_EquipList->SetEnabled(false);
        StartCoroutine(NextFrameThen(&UI_LuckyChest::UnlockCandidateScroll));
    }
    engine::Transform* parent = Img_EquipGroup ? Img_EquipGroup->transform() : nullptr;
    for (std::size_t g = 0; g < mEquipDataDic.size() && EquipItem && parent; ++g)
        for (std::size_t i = 0; i < mEquipDataDic[g].size(); ++i) {
            auto* cell = CopyOf(EquipItem, parent);
            if (!cell) continue;
            // The number passed is the candidate's place within its own group, the same index that
            // SelectEquip checks against shown_.
            cell->InitWithData(mEquipDataDic[g][i], static_cast<int>(i));
            mEquipItemDic[g].push_back(cell);
        }
    RefreshGroupInfo(0);
}

std::array<engine::Toggle*, LuckyChestTable::kGroups> UI_LuckyChest::Tabs() const {
    return {Toggle_Tab0.get(), Toggle_Tab1.get(), Toggle_Tab2.get(), Toggle_Tab3.get()};
}

void UI_LuckyChest::RefreshGroupInfo(int group) {
    if (group < 0 || group >= LuckyChestTable::kGroups || mStage != Stage::eChoice) return;
    mGroupIndex = group;
    // Set without a notice, otherwise the tab's listener would call this method again.
    if (engine::Toggle* tab = Tabs()[static_cast<std::size_t>(group)]) tab->SetIsOnWithoutNotify(true);
    const std::array<engine::Image*, 4> on = {Img_TabOn0.get(), Img_TabOn1.get(), Img_TabOn2.get(), Img_TabOn3.get()};
    for (int i = 0; i < 4; ++i)
        if (on[static_cast<std::size_t>(i)]) UI_WindowBase::SetShown(on[static_cast<std::size_t>(i)], i == group);
    for (std::size_t g = 0; g < mEquipItemDic.size(); ++g)
        for (EquipItemSAComponent* cell : mEquipItemDic[g])
            UI_WindowBase::SetShown(cell, g == static_cast<std::size_t>(group));
    // Only x returns to 0, so the list starts from its beginning in the new group while its height
    // stays as it was.
    if (auto* content = Img_EquipGroup ? engine::RectTransform::Of(Img_EquipGroup.get()) : nullptr)
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
    // shown_ has to hold the new group before SelectEquip runs, as that method checks its index
    // and reads the candidate there.
    shown_ = mEquipDataDic[static_cast<std::size_t>(group)];
    SelectEquip(0);
}

// Rejects an index outside the visible group, which matters because it can arrive as text through
// the refresh event. It updates the name, description and preview at once, but the mark only after
// the layout.
void UI_LuckyChest::SelectEquip(int index) {
    if (mStage != Stage::eChoice || index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    mSelectdIndex = index;
    const std::shared_ptr<BaseItemData>& data = shown_[static_cast<std::size_t>(index)];
    WidgetSupport::SetText(Text_EquipName.get(), data->mName_());
    GameRunningData* model = LiveRunningData();
    if (const auto* equip = dynamic_cast<const BaseEquipmentData*>(data.get()); equip && model) {
        // The first line gives attack or health depending on the kind, and each extra skill adds a
        // line of its own. Text 3 is used for wingmen, text 1 for other attack items and text 0
        // for the rest.
        std::string desc;
        if (equip->mGoodType_ == GoodType::eWingman)
            desc = Format(model->GetShowText(3), equip->GetAtkValue(0));
        else if (equip->GetAdditionType() == BaseEquipmentData::AdditionType::eAtk)
            desc = Format(model->GetShowText(1), equip->GetAtkValue(0));
        else
            desc = Format(model->GetShowText(0), equip->GetHpValue(0));
        for (const ExtraSkill& skill : equip->mExtraSkillList_)
            desc += "\n" + Format(skill.mDescription_(), skill.mBaseVal_);
        WidgetSupport::SetText(Text_EquipDesc.get(), desc);
    }
    // The cells are placed by this frame's layout.
    StartCoroutine(NextFrameThen(&UI_LuckyChest::PlaceSelectMark));
    RefreshPreview();
}

// Reads the selection when it runs, not when it was scheduled, so two choices within one frame
// both end with the mark on the later one.
void UI_LuckyChest::PlaceSelectMark() {
    const auto& cells = mEquipItemDic[static_cast<std::size_t>(mGroupIndex)];
    if (Img_SelectMark && static_cast<std::size_t>(mSelectdIndex) < cells.size())
        Img_SelectMark->transform()->SetPosition(
            cells[static_cast<std::size_t>(mSelectdIndex)]->transform()->position());
}

void UI_LuckyChest::UnlockCandidateScroll() {
    if (Scroll_EquipList) Scroll_EquipList->SetEnabled(true);
}

void UI_LuckyChest::ConfirmSelect() {
    GameManager* gm = LiveGameManager();
    // The check for -1 lets a choice be made only once: a second press finds the index set and
    // returns, even if the animation has not changed the stage yet.
    if (!gm || shown_.empty() || gm->mLuckyChestIndex != -1 || mStage != Stage::eChoice) return;
    // Group 2, candidate 3 is stored as 23. The single ones digit leaves room for candidates 0 to
    // 9 in a group; a wider index would decode as another group. Storing and syncing come before
    // the animation, so a window closed halfway reopens on the board.
    gm->mLuckyChestIndex = mGroupIndex * 10 + mSelectdIndex;
    gm->Sync();
    BuildRewards();
    StartCoroutine(SetUpBoard());
    // The event counts from 1, so group 2, candidate 3 is reported as LuckyChest_Select_3_4.
    Track(fmt::format("LuckyChest_Select_{}_{}", mGroupIndex + 1, mSelectdIndex + 1));
}

// Makes a closed box and enters it in mSkeloBoxDic under its position. That map holds closed boxes
// only, and OnReqReward relies on this to refuse a box that is gone.
Chest_ItemSAComponent* UI_LuckyChest::MakeBox(int position, engine::Transform* at) {
    auto* box = CopyOf(Chest_Item, at);
    if (!box) return nullptr;
    box->mUiIndex = position;
    box->ShowBadges(false, true);
    box->Play(Chest_ItemSAComponent::kIdle);
    mSkeloBoxDic[position] = box;
    return box;
}

// Takes a reward number, not a position. The flag passed to the cell is true only for reward 0,
// the grand prize; an unknown number gives a cell without an item.
RewardItemSAComponent* UI_LuckyChest::MakeReward(int reward, engine::Transform* at) {
    auto* cell = CopyOf(RewardItem, at);
    const auto it = mRewardDic.find(reward);
    if (cell) cell->InitWithData(it == mRewardDic.end() ? nullptr : it->second, reward == 0);
    return cell;
}

// Shows mOpenCount as it stands, so the caller must have the count right before calling.
void UI_LuckyChest::ShowBoardControls() {
    UI_WindowBase::SetShown(Img_Choice, false);
    UI_WindowBase::SetShown(Img_Board, true);
    UI_WindowBase::SetShown(Btn_Reset, true);
    UI_WindowBase::SetShown(Img_OpenCount, true);
    UI_WindowBase::SetShown(Text_Tips, true);
    UI_WindowBase::SetShown(Btn_RewardContent, true);
    if (Btn_Reset) Btn_Reset->SetInteractable(mOpenCount >= kResetFrom);
    UI_WindowBase::SetShown(Img_Rest_Disenable, mOpenCount < kResetFrom);
    WidgetSupport::SetText(Text_OpenCount.get(), fmt::format("{}/9", mOpenCount));
}

// Rebuilds the board without animation for a choice made earlier. With records {4: 0, 7: 2}
// positions 4 and 7 show rewards 0 and 2, the others get closed boxes at kGemCost and the counter
// reads 2/9. The count starts at 0 because PlaceReward adds one for each record.
void UI_LuckyChest::LayoutBoard() {
    mStage = Stage::eBoard;
    UI_WindowBase::SetShown(Img_Board, true);
    mOpenCount = 0;
    const std::map<int, int> records = Records() ? *Records() : std::map<int, int>{};
    for (int p = 0; p < kBoxes; ++p) {
        if (const auto it = records.find(p); it != records.end())
            PlaceReward(p, it->second);
        else if (Chest_ItemSAComponent* box = MakeBox(p, Anchor(p)))
            box->SetCost(BoxCost());
    }
    ShowBoardControls();
    PlaceGlows();
}

// Plays the way from the chosen prize to a board of closed boxes in seven timed steps. The waits
// are matched to the tween lengths, so changing one means changing the other. eSettingUp holds
// throughout, and both PayBox and OnReqReward refuse to act until the last line sets eBoard.
engine::Routine UI_LuckyChest::SetUpBoard() {
    mStage = Stage::eSettingUp;
    GameManager* gm = LiveGameManager();
    engine::Transform* first = Anchor(0);
    // 1: the chosen prize lands on the first anchor.
    mSetUpStep = 1;
    const auto& cells = mEquipItemDic[static_cast<std::size_t>(mGroupIndex)];
    EquipItemSAComponent* chosen = static_cast<std::size_t>(mSelectdIndex) < cells.size()
                                       ? cells[static_cast<std::size_t>(mSelectdIndex)]
                                       : nullptr;
    if (RewardItemSAComponent* prize = MakeReward(0, first)) {
        engine::Transform* t = prize->transform();
        // The prize takes over the scale and place of the chosen cell, so it seems to lift off the
        // list. Without that cell it simply appears on its anchor.
        if (chosen) t->SetLocalScale(chosen->transform()->localScale());
        FlyHome(t, chosen ? chosen->transform() : nullptr, 0.5f, engine::Ease::OutSine, gameObject());
        engine::TransformTweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutSine).SetLink(gameObject());
        // During the set-up this map is keyed by reward number; on the finished board it is keyed
        // by position. It is therefore emptied in step 5, before PlaceReward uses it.
        mRewardItemDic[0] = prize;
    }
    UI_WindowBase::SetShown(Img_Choice, false);
    UI_WindowBase::SetShown(Img_Board, true);
    co_await engine::WaitForSeconds(0.5);
    // 2: the other rewards spread from it.
    mSetUpStep = 2;
    for (int k = 1; k < kBoxes; ++k)
        if (RewardItemSAComponent* cell = MakeReward(k, Anchor(k))) {
            FlyHome(cell->transform(), first, 0.4f, engine::Ease::OutBack, gameObject());
            mRewardItemDic[k] = cell;
        }
    co_await engine::WaitForSeconds(1.0);
    // 3: the box appears and opens and closes.
    mSetUpStep = 3;
    Chest_ItemSAComponent* box0 = MakeBox(0, SkeloPos.get());
    if (box0) {
        // Kept at zero size for one frame, so that the box becomes visible only after its
        // animation has been started.
        box0->transform()->SetLocalScale(engine::Vector3::zero());
        box0->ShowBadges(false, false);
        box0->Play("box8");
    }
    co_await engine::NextFrame();
    if (box0) box0->transform()->SetLocalScale({1, 1, 1});
    co_await engine::WaitForSeconds(0.4);
    // 4: every reward flies into it.
    mSetUpStep = 4;
    const engine::Vector3 collect = CollectPos ? CollectPos->position() : engine::Vector3::zero();
    for (auto& [k, cell] : mRewardItemDic) {
        // A random delay of at most 0.2 s scatters the flights. The slowest cell has shrunk after
        // 0.2 + 0.05 + 0.2 = 0.45 s, well within the 0.9 s wait below.
        const float d = static_cast<float>(engine::Random::Range(0, 20)) / 100.0f;
        engine::Transform* t = cell->transform();
        engine::GameObject* go = cell->gameObject();
        engine::TransformTweens::Move(t, collect, 0.3f).SetDelay(d).SetEase(engine::Ease::InSine).SetLink(gameObject());
        engine::TransformTweens::Scale(t, t->localScale() * 0.1f, 0.2f)
            .SetDelay(d + 0.05f)
            .SetEase(engine::Ease::InSine)
            .SetLink(gameObject())
            .OnComplete([go] {
                if (GameManager* g = LiveGameManager()) g->PlaySound(kSoundItemFly);
                engine::Object::Destroy(go);
            });
    }
    co_await engine::WaitForSeconds(0.9);
    // 5: the box takes the first anchor.
    mSetUpStep = 5;
    mRewardItemDic.clear();
    if (box0 && first) {
        // Keeps the world position under the new parent, so the move to local zero starts from
        // where the box is seen.
        box0->transform()->SetParent(first, true);
        FlyHome(box0->transform(), nullptr, 0.3f, engine::Ease::OutSine, gameObject());
    }
    co_await engine::WaitForSeconds(0.3);
    // 6: the other boxes spread from it.
    mSetUpStep = 6;
    for (int p = 1; p < kBoxes; ++p)
        if (Chest_ItemSAComponent* box = MakeBox(p, Anchor(p))) {
            box->ShowBadges(false, false);
            FlyHome(box->transform(), first, 0.4f, engine::Ease::OutBack, gameObject());
        }
    if (gm) gm->PlaySound(kSoundBoxOpenTen);
    co_await engine::WaitForSeconds(0.4);
    // 7: the board is ready.
    mSetUpStep = 7;
    // No box has been opened at this point, so each one is free; OpenBox sets the price after the
    // first opening.
    for (auto& [p, box] : mSkeloBoxDic) {
        box->SetCost(0);
        box->SetOpenEnabled(true);
    }
    PlaceGlows();
    mOpenCount = 0;
    ShowBoardControls();
    mSetUpStep = 0;
    mStage = Stage::eBoard;
}

// Adds one to the opened count on each call, so it must be called exactly once per opened
// position. LayoutBoard uses it for old records and OpenBox for a new one, which keeps the counter
// and the reset button in step.
void UI_LuckyChest::PlaceReward(int position, int reward) {
    if (RewardItemSAComponent* cell = MakeReward(reward, Anchor(position))) mRewardItemDic[position] = cell;
    ++mOpenCount;
    if (Btn_Reset) Btn_Reset->SetInteractable(mOpenCount >= kResetFrom);
    UI_WindowBase::SetShown(Img_Rest_Disenable, mOpenCount < kResetFrom);
    WidgetSupport::SetText(Text_OpenCount.get(), fmt::format("{}/9", mOpenCount));
}

void UI_LuckyChest::SetBoxesEnabled(bool on) {
    for (auto& [p, box] : mSkeloBoxDic) box->SetOpenEnabled(on);
}

void UI_LuckyChest::PlaceGlows() {
    for (int p = 0; p < kBoxes; ++p) PlaceGlow(p);
}

// Chooses the glow from the records rather than from the cells, so the record must be written
// first. The old effect is handed back before its slot is reused, as otherwise it would stay on
// the anchor.
void UI_LuckyChest::PlaceGlow(int position) {
    auto& fx = mParticleDic[position];
    chests::ReturnEffect(fx);
    const std::map<int, int>* records = Records();
    const auto it = records ? records->find(position) : std::map<int, int>::const_iterator{};
    engine::Transform* anchor = Anchor(position);
    if (!records || it == records->end()) {
        fx = chests::PlaceEffect(kGlowClosed, anchor, {0, kGlowClosedLift, 0}, 1.0f);
        if (fx) fx->transform()->SetLocalScale(kGlowClosedScale);
        return;
    }
    // The glow depends on the reward number: 0 is the grand prize, 2 has a glow of its own and the
    // remaining rewards share one.
    const char* name = it->second == 0 ? kGlowGrand : it->second == 2 ? kGlowGreen : kGlowOpened;
    fx = chests::PlaceEffect(name, anchor, engine::Vector3::zero(), kGlowOpenedScale);
}

// Starts a payment only on a ready board and for a box that is still closed, so an opened position
// is ignored.
void UI_LuckyChest::PayBox(int position) {
    const auto box = mSkeloBoxDic.find(position);
    if (mStage != Stage::eBoard || box == mSkeloBoxDic.end()) return;
    box->second->Pay();
}

// Opens the box whose position arrives as text. The position is checked against the stage, the
// range, the records and the closed boxes before anything is drawn, so a repeated request for an
// opened box cannot grant a second reward.
void UI_LuckyChest::OnReqReward(const std::string& arg) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    std::map<int, int>* records = Records();
    if (!gm || !model || !records) return;
    mReqUiIndex = ParseInt(arg);
    if (mStage == Stage::eChoice || mStage == Stage::eSettingUp || mReqUiIndex < 0 || mReqUiIndex >= kBoxes ||
        records->count(mReqUiIndex) || !mSkeloBoxDic.count(mReqUiIndex)) {
        engine::Log::Error("LuckyChest_ReqReward: box " + arg + " is not a closed box; nothing recorded");
        return;
    }
    // The draw is given the records so far. If its result has no item, the method stops before
    // recording, and the box stays closed.
    const int r = RandRewardIndex();
    const auto it = mRewardDic.find(r);
    if (it == mRewardDic.end() || !it->second) {
        engine::Log::Error("LuckyChest: no reward " + std::to_string(r));
        return;
    }
    // Recorded, granted and saved at once: the box's animation only shows what is already kept.
    (*records)[mReqUiIndex] = r;
    model->AddBaseItemToStorage(it->second, true, kReward);
    gm->Sync();
    gm->UpLoadUserData(false);
    if (auto item = std::dynamic_pointer_cast<ItemData>(it->second); item && item->mItemType_() == ItemType::eGold)
        Track("Technoloy_coins", "value," + std::to_string(item->mCount_()));
    // The record is already in, so the first box reports 1. A grand prize found in the fourth box
    // reports "value,4", the number of boxes it took.
    const int n = static_cast<int>(records->size());
    Track("TechnologyBoxStart_" + std::to_string(n));
    if (r == 0) Track("TechnologyBox_reward", "value," + std::to_string(n));
    StartCoroutine(OpenBox(mReqUiIndex, r));
}

// Plays the opening of a box whose reward is already granted and swaps the box for its reward
// cell. The other boxes are disabled meanwhile, and they are enabled again before the dialog
// opens.
engine::Routine UI_LuckyChest::OpenBox(int position, int reward) {
    mStage = Stage::eOpening;
    SetBoxesEnabled(false);
    co_await engine::NextFrame();
    if (const auto box = mSkeloBoxDic.find(position); box != mSkeloBoxDic.end()) {
        UI_WindowBase::SetShown(box->second->Bg_Gem, false);
        box->second->Play("box7");
    }
    co_await engine::WaitForSeconds(0.8);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kSoundBoxShow);
    co_await engine::WaitForSeconds(0.4);
    // Looked up again after the waits instead of keeping the iterator, since the map may have
    // changed in between.
    if (const auto box = mSkeloBoxDic.find(position); box != mSkeloBoxDic.end()) {
        // The object goes first and its entry right after, so that no later loop over the closed
        // boxes meets a destroyed one.
        engine::Object::Destroy(box->second->gameObject());
        mSkeloBoxDic.erase(box);
    }
    // The board's first box opened: every other one costs diamonds now.
    if (mSkeloBoxDic.size() == kBoxes - 1)
        for (auto& [p, box] : mSkeloBoxDic) box->SetCost(kGemCost);
    PlaceReward(position, reward);
    PlaceGlow(position);
    SetBoxesEnabled(true);
    mStage = Stage::eBoard;
    const std::vector<std::shared_ptr<BaseItemData>> won = {mRewardDic[reward]};
    // The callback borrows the list by reference, so it has to run before this coroutine ends.
    OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp, [&won](UI_GotItem& d) {
        d.InitWithData(BaseItemView::Of(won), false, false, kReward);
        // Above the chest window, whose order is capped.
        if (auto* canvas = d.GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() < kDialogOrder) {
            canvas->SetSortingOrder(kDialogOrder);
            // Passes an order one above the dialog's: 101 when the dialog was raised to 100.
            UI_Manager::ResetWindowsSortingOder(kDialogOrder + 1);
        }
    });
}

// Borrows the preview objects registered with GameManager and centres their holders. The equip and
// select positions are saved before the move, because RestorePreview needs them. InitModelTag
// marks the loan and is set last.
void UI_LuckyChest::TakeOverPreview() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    planeEquip_ = gm->GetRegisterGameObject("PlaneObj_equip");
    planeSelect_ = gm->GetRegisterGameObject("PlaneObj_select");
    planeShow_ = gm->GetRegisterGameObject("PlaneObj_show");
    equipShow_ = gm->GetRegisterGameObject("EquipObj_show");
    if (planeEquip_) planeEquipPos_ = planeEquip_->transform()->localPosition();
    if (planeSelect_) planeSelectPos_ = planeSelect_->transform()->localPosition();
    for (engine::GameObject* holder : {planeEquip_.get(), planeSelect_.get(), planeShow_.get()})
        if (holder) holder->transform()->SetLocalPosition(engine::Vector3::zero());
    if (equipShow_) equipShow_->SetActive(true);
    InitModelTag = true;
}

// Loads the model of the selected candidate. A candidate without a model key returns early, which
// leaves both previewKey_ and the current model as they are.
void UI_LuckyChest::RefreshPreview() {
    if (!InitModelTag || !equipShow_ || static_cast<std::size_t>(mSelectdIndex) >= shown_.size()) return;
    const std::string key = PreviewKey(*shown_[static_cast<std::size_t>(mSelectdIndex)]);
    if (key.empty()) return;
    // Remembered before loading starts, because the callback compares its own key with this one
    // and drops a model that is no longer wanted.
    previewKey_ = key;
    StartCoroutine(HangarStage::LoadModel(key, [this, key](engine::GameObject& prefab) {
        // A later choice's model replaces this one.
        if (key != previewKey_ || !equipShow_) return;
        HangarStage::DestroyChildren(equipShow_.get());
        HangarStage::PlaceModel(prefab, equipShow_->transform(), false, false);
    }));
}

// Ends the loan made by TakeOverPreview. Clearing the tag first turns a second call into a no-op,
// and without a loan the preview objects are not touched at all.
void UI_LuckyChest::RestorePreview() {
    if (!InitModelTag) return;
    InitModelTag = false;
    HangarStage::DestroyChildren(equipShow_.get());
    if (planeEquip_) planeEquip_->transform()->SetLocalPosition(planeEquipPos_);
    if (planeSelect_) planeSelect_->transform()->SetLocalPosition(planeSelectPos_);
    if (planeShow_) planeShow_->transform()->SetLocalPosition(planeSelectPos_);
    if (equipShow_) equipShow_->SetActive(false);
}

void UI_LuckyChest::Update() {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

// Runs the countdown a little over once a second and closes the window when less than one unit is
// left. An end time of 0 means that no countdown is running.
void UI_LuckyChest::Step(float dt) {
    if (mEndTime == 0) return;
    mTimeInterval += dt;
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    GameManager* gm = LiveGameManager();
    // Both times use the unit of GetTimeStamp(false), and the difference goes to the text without
    // being divided.
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(gm ? gm->GetTimeStamp(false) : 0);
    if (left < 1) {
        mEndTime = 0;
        RefuseClicksUntilDestroyed();
        Leave();
        return;
    }
    // The window's own text says "ends in": the bare units, not the chest block's "remaining" sentence.
    GameRunningData* model = LiveRunningData();
    // Limited before the cast to int: a difference of 3000000000 becomes 2147483647 instead of
    // turning negative.
    const std::string units = model ? model->GetTimeStr(static_cast<int>(std::min<std::int64_t>(left, INT32_MAX))) : "";
    WidgetSupport::SetText(Text_Time.get(), fmt::format(fmt::runtime(mTimeStr), units));
    // The background is laid out again just once, after the first real time text has replaced the
    // pattern.
    if (!mForceLayoutTag && Img_TimeBg) {
        mForceLayoutTag = true;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Img_TimeBg->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void UI_LuckyChest::Leave() {
    // The back button, the back key, the timer and a failed table read can all lead here; the flag
    // lets only the first one remove the window.
    if (left_) return;
    left_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

// Undoes what the window changed outside itself: the glows go back, the preview loan ends and the
// main menu is shown again. This happens here rather than in Leave, so it also holds when the
// window is removed in another way. The base class comes last, after the members have been used.
void UI_LuckyChest::OnDestroy() {
    for (auto& [p, fx] : mParticleDic) chests::ReturnEffect(fx);
    mParticleDic.clear();
    RestorePreview();
    ShowMainMenuObject(true);
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    chests::PanelDestroyed();
    UI_LuckyChest_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LuckyChest);

}  // namespace game
