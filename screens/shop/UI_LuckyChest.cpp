/*
 * Runs a prize window in which the player picks one piece of equipment as the special prize and
 * then opens boxes on a board, along with its reward-list and reset popups. The lasting state is
 * held by GameManager: the packed choice and a map from box position to reward slot, from which
 * Init decides whether to show the choice or rebuild the board. A box goes from PayBox through the
 * LuckyChest_ReqReward event to OnReqReward, which draws and saves the prize, and then Step plays
 * out the opening and shows it. Slot 0 of mRewardDic is the player's pick and slots 1 to 8 come
 * from the table, so BuildRewards has to run before LayoutBoard. The reset popup clears the saved
 * state as it is destroyed and replaces the chest window if one is open.
 */
#include "screens/shop/UI_LuckyChest.h"

#include "controller/GameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ExtraSkill.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreenControls.h"
#include "screens/shop/ChestOpening.h"
#include "screens/shop/LuckyChestDraw.h"
#include "screens/shop/ShopChestBlock.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace game {

namespace {

constexpr const char* kReward = "gem_LuckyChestRewards";
// How long a box stays in its opening state; Step counts this down, and no other box can be paid
// for meanwhile.
constexpr float kOpenSeconds = 1.2f;
constexpr int kSoundBoxShow = 29;
// The reset button works from this many opened boxes on: at 5 it is disabled, at 6 it is enabled.
constexpr int kResetFrom = 6;
// The prize dialog is raised to at least kDialogOrder, so this cap has to stay below that value
// for the dialog to be drawn over the chest window.
constexpr int kSortingCap = 80;
constexpr int kNextSortingOrder = 100;
constexpr int kDialogOrder = 100;

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

// Reads the leading number, so "3x" gives 3. Empty text, text that does not start with a number
// and values too large for an int all give 0, with no error reported.
int ParseInt(const std::string& s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

// The returned number is the tab index and also the tens part of the saved mLuckyChestIndex, so
// renumbering the groups would change the meaning of choices already saved. -1 marks a type that
// cannot be picked.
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

// Clones a prototype under a parent and centres it there. The prototypes are switched off in Init,
// so the copy has to be activated here. Returns null when either argument is missing, and callers
// check for that.
engine::GameObject* Copy(const engine::Ref<engine::Button>& proto, engine::Transform* parent) {
    if (!proto || !parent) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(proto->gameObject(), parent);
    made->SetActive(true);
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    return made;
}

void FillIcon(engine::Transform* icon, const std::shared_ptr<BaseItemData>& data) {
    if (icon && data) data->GetIcon(WidgetSupport::IntoImage(icon->gameObject()->GetComponent<engine::Image>()));
}

}  // namespace

// Sorts the linked rows by their value list: v[0] is the count (1 if absent) and v[1] the reward
// slot (0 if absent). For example {5, 3} puts five of the item in slot 3, while {1} or an empty
// list offers the row as a candidate for the player's choice. Returns nothing on a missing model,
// an exception or an incomplete set, so a caller never sees a half-filled table.
std::optional<LuckyChestTable> LuckyChestTable::Read() {
    LuckyChestTable table;
    GameRunningData* model = chests::Model();
    if (!model) return std::nullopt;
    try {
        ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_Event_Draw, 0,
                    [&](int linked, int row, const std::vector<int>& v) {
                        const int count = v.empty() ? 1 : v[0];
                        const int k = v.size() > 1 ? v[1] : 0;
                        // Slot 0 is not a fixed prize but the pool for the player's pick. Rows
                        // that are not equipment, or whose type has no tab, are dropped silently.
                        if (k == 0) {
                            auto item = model->CreateBaseItem(linked, row, 1, 1, 0);
                            auto* equip = dynamic_cast<BaseEquipmentData*>(item.get());
                            const int group = equip ? GroupOf(equip->mGoodType_) : -1;
                            if (group >= 0) table.candidates[static_cast<std::size_t>(group)].push_back(item);
                        } else if (k >= 1 && k <= 8 && !table.rewards.count(k)) {
                            // The first row that yields an item for a slot wins, because later
                            // rows for a filled slot fail the count test above. Slot numbers
                            // outside 0 to 8 are ignored.
                            if (auto item = model->CreateBaseItem(linked, row, count, 1, 0)) table.rewards[k] = item;
                        }
                    });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LuckyChest: table 58 unreadable: ") + e.what());
        return std::nullopt;
    }
    // All eight fixed slots have to be present, since a draw could otherwise land on a slot with
    // nothing to grant. Empty candidate groups are accepted here.
    for (int k = 1; k <= 8; ++k)
        if (!table.rewards.count(k)) {
            engine::Log::Error("LuckyChest: table 58 lacks reward " + std::to_string(k));
            return std::nullopt;
        }
    return table;
}

// Maps box position to reward slot for the boxes already opened. The map belongs to GameManager
// and the pointer is mutable although the method is const: OnReqReward writes the saved state
// through it. Null when there is no manager.
std::map<int, int>* UI_LuckyChest::Records() const {
    GameManager* gm = chests::Gm();
    return gm ? &gm->mLuckyChestRecordIndexDic : nullptr;
}

// The draw is given the records so far, so it has to happen before the new box is recorded.
int UI_LuckyChest::RandRewardIndex() const {
    const std::map<int, int>* records = Records();
    return records ? LuckyChestDraw::RandRewardIndex(*records) : 0;
}

// 0 means the box is paid for with an ad or ticket, which holds while nothing is recorded, that is
// for the first box of a round. From the second box on the price is kGemCost. A reset empties the
// records and so makes the next box free of gems again.
int UI_LuckyChest::BoxCost() const {
    const std::map<int, int>* records = Records();
    return records && !records->empty() ? kGemCost : 0;
}

void UI_LuckyChest::Init() {
    GameManager* gm = chests::Gm();
    if (!gm) return;
    chests::CapSorting(gameObject(), kSortingCap, kNextSortingOrder);
    // The tag remembers the end time of the last event the player opened, so the refresh fires
    // once per event and not at each visit.
    if (gm->mLuckychestOpenTag_ != gm->mLuckyChestEndTime) {
        gm->mLuckychestOpenTag_ = gm->mLuckyChestEndTime;
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "CheckLuckyChest");
    }
    const auto back = [this] {
        if (GameManager* g = chests::Gm()) g->IsClickResponse = false;
        Leave();
    };
    if (Btn_Back) Btn_Back->onClick().AddListener(back);
    chests::RegisterBack(gameObject(), back);
    if (Btn_Select) Btn_Select->onClick().AddListener([this] { ConfirmSelect(); });
    if (Btn_Reset)
        Btn_Reset->onClick().AddListener([] {
            OpenWindow<UI_LuckyChest_Reset_Hint>(UI_LuckyChest_Reset_Hint::kName, "PopUp",
                                                 [](UI_LuckyChest_Reset_Hint&) {});
        });
    if (Btn_RewardContent)
        Btn_RewardContent->onClick().AddListener([this] {
            // The popup gets its own copy of the map, so it does not depend on this window staying
            // alive or on later changes to mRewardDic.
            auto rewards = mRewardDic;
            OpenWindow<UI_LuckyChest_RewardContent>(
                UI_LuckyChest_RewardContent::kName, "PopUp",
                [rewards](UI_LuckyChest_RewardContent& w) { w.SetRewards(rewards); });
        });
    const std::array<engine::Button*, 4> tabs = {Btn_Tab0.get(), Btn_Tab1.get(), Btn_Tab2.get(), Btn_Tab3.get()};
    for (int i = 0; i < 4; ++i)
        if (tabs[static_cast<std::size_t>(i)])
            tabs[static_cast<std::size_t>(i)]->onClick().AddListener([this, i] { RefreshGroupInfo(i); });
    // Box openings and equipment taps arrive as events carrying the index as text, so the senders
    // need no pointer to this window.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& arg) { OnReqReward(arg); }, "LuckyChest_ReqReward");
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& arg) { SelectEquip(ParseInt(arg)); }, "LuckyChest_SelectEquip");
    }
    for (auto* proto : {Btn_Box.get(), Btn_EquipCell.get()})
        if (proto) proto->gameObject()->SetActive(false);
    ScreenControls::SetShown(Img_RewardCell, false);
    mEndTime = gm->mLuckyChestEndTime;
    mTimeStr = WidgetSupport::LabelFormat(Text_Time.get());
    std::optional<LuckyChestTable> table = LuckyChestTable::Read();
    // Without a full table there is nothing to draw from, so the window closes before any choice
    // or box can be shown.
    if (!table) {
        Leave();
        return;
    }
    mEquipDataDic = table->candidates;
    // Fills slots 1 to 8; slot 0 stays empty until BuildRewards puts the chosen equipment there.
    for (auto& [k, item] : table->rewards) mRewardDic[k] = item;
    gm->ShowOrHideMainMenu(false);
    // -1 means no choice has been confirmed for this round.
    if (gm->mLuckyChestIndex == -1) {
        ShowChoice();
        return;
    }
    // Unpacks what ConfirmSelect stored: 23 is group 2, candidate 3. One digit is left for the
    // candidate, so the packing holds for indices 0 to 9.
    mGroupIndex = gm->mLuckyChestIndex / 10;
    mSelectdIndex = gm->mLuckyChestIndex % 10;
    BuildRewards();
    LayoutBoard();
}

// Puts the chosen equipment into reward slot 0. If the saved choice no longer matches the table,
// for example candidate 3 in a group that now has two, the first candidate of the first non-empty
// group is used instead, so the board can still be played. With all groups empty slot 0 is not
// set, and OnReqReward refuses to grant it.
void UI_LuckyChest::BuildRewards() {
    const std::size_t g = static_cast<std::size_t>(mGroupIndex);
    const auto& group = g < mEquipDataDic.size() ? mEquipDataDic[g] : shown_;
    if (static_cast<std::size_t>(mSelectdIndex) < group.size()) {
        mRewardDic[0] = group[static_cast<std::size_t>(mSelectdIndex)];
    } else {
        engine::Log::Error(fmt::format("LuckyChest: no candidate {} in group {}; the first one stands in",
                                       mSelectdIndex, mGroupIndex));
        for (const auto& list : mEquipDataDic)
            if (!list.empty()) {
                mRewardDic[0] = list.front();
                break;
            }
    }
}

// Everything that belongs to the board is hidden until ConfirmSelect calls LayoutBoard, which
// shows the same controls again.
void UI_LuckyChest::ShowChoice() {
    ScreenControls::SetShown(Img_Choice, true);
    ScreenControls::SetShown(Img_Board, false);
    ScreenControls::SetShown(Btn_Reset, false);
    ScreenControls::SetShown(Img_OpenCount, false);
    ScreenControls::SetShown(Text_Tips, false);
    ScreenControls::SetShown(Btn_RewardContent, false);
    RefreshGroupInfo(0);
}

// Switches the choice to another tab: the old cells are destroyed, shown_ becomes the new group's
// list, and its first entry is selected. Cell i always stands for shown_[i], which SelectEquip
// relies on.
void UI_LuckyChest::RefreshGroupInfo(int group) {
    if (group < 0 || group >= LuckyChestTable::kGroups) return;
    mGroupIndex = group;
    const std::array<engine::Image*, 4> on = {Img_TabOn0.get(), Img_TabOn1.get(), Img_TabOn2.get(), Img_TabOn3.get()};
    for (int i = 0; i < 4; ++i)
        if (on[static_cast<std::size_t>(i)]) on[static_cast<std::size_t>(i)]->gameObject()->SetActive(i == group);
    for (engine::GameObject* cell : equipCells_) engine::Object::Destroy(cell);
    equipCells_.clear();
    shown_ = mEquipDataDic[static_cast<std::size_t>(group)];
    engine::Transform* parent = Img_EquipGroup ? Img_EquipGroup->transform() : nullptr;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::GameObject* cell = Copy(Btn_EquipCell, parent);
        if (!cell) break;
        // Cells are 150 apart and start at -225, so four of them sit at -225, -75, 75 and 225,
        // centred on the parent.
        cell->transform()->SetLocalPosition({150.0f * static_cast<float>(i) - 225.0f, 0, 0});
        FillIcon(cell->transform()->Find("Img_EquipIcon"), shown_[i]);
        if (auto* b = cell->GetComponent<engine::Button>())
            b->onClick().AddListener([index = static_cast<int>(i)] {
                if (UI_Manager* ui = UI_Manager::GetInstance())
                    ui->InvokeRefreshEvent(std::to_string(index), "LuckyChest_SelectEquip");
            });
        equipCells_.push_back(cell);
    }
    SelectEquip(0);
}

// Updates the name, the description and the marker for one candidate of the current tab. An index
// outside shown_ is ignored, which also covers the SelectEquip(0) call made for an empty group.
void UI_LuckyChest::SelectEquip(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    mSelectdIndex = index;
    const std::shared_ptr<BaseItemData>& data = shown_[static_cast<std::size_t>(index)];
    WidgetSupport::SetText(Text_EquipName.get(), data->mName_());
    GameRunningData* model = chests::Model();
    // The main line depends on the kind of equipment: wingmen and attack-type pieces show their
    // attack value under different texts, and the rest show hit points. Each extra skill then adds
    // a line of its own.
    if (const auto* equip = dynamic_cast<const BaseEquipmentData*>(data.get()); equip && model) {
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
    // equipCells_ can be shorter than shown_ when a cell could not be made, hence the separate
    // bounds check.
    if (Img_SelectMark && static_cast<std::size_t>(index) < equipCells_.size())
        Img_SelectMark->transform()->SetPosition(equipCells_[static_cast<std::size_t>(index)]->transform()->position());
}

// Fixes the choice for the round. Once mLuckyChestIndex is no longer -1 a second tap does nothing,
// so the board cannot be laid out twice.
void UI_LuckyChest::ConfirmSelect() {
    GameManager* gm = chests::Gm();
    if (!gm || shown_.empty() || gm->mLuckyChestIndex != -1) return;
    // Group 2 with candidate 3 is stored as 23, while the tracking event below counts from 1 and
    // reports it as 3_4.
    gm->mLuckyChestIndex = mGroupIndex * 10 + mSelectdIndex;
    gm->Sync();
    BuildRewards();
    LayoutBoard();
    Track(fmt::format("LuckyChest_Select_{}_{}", mGroupIndex + 1, mSelectdIndex + 1));
}

// Builds the board from the saved records: a recorded position shows its prize, and any other
// position gets a closed box that is entered in mSkeloBoxDic. That map therefore holds just the
// boxes that can still be opened.
void UI_LuckyChest::LayoutBoard() {
    ScreenControls::SetShown(Img_Choice, false);
    ScreenControls::SetShown(Img_Board, true);
    ScreenControls::SetShown(Btn_Reset, true);
    ScreenControls::SetShown(Img_OpenCount, true);
    ScreenControls::SetShown(Text_Tips, true);
    ScreenControls::SetShown(Btn_RewardContent, true);
    // PlaceReward adds one per prize shown, so the count has to start from zero before the records
    // are replayed.
    mOpenCount = 0;
    const std::map<int, int>* records = Records();
    engine::Transform* board = Img_Board ? Img_Board->transform() : nullptr;
    for (int p = 0; p < kBoxes; ++p) {
        const auto it = records ? records->find(p) : std::map<int, int>::const_iterator{};
        if (records && it != records->end()) {
            PlaceReward(p, it->second);
            continue;
        }
        engine::Transform* anchor = board ? board->Find("ItemPos" + std::to_string(p)) : nullptr;
        engine::GameObject* box = Copy(Btn_Box, anchor);
        if (!box) continue;
        if (auto* b = box->GetComponent<engine::Button>()) b->onClick().AddListener([this, p] { PayBox(p); });
        mSkeloBoxDic[p] = box;
    }
    RefreshBoxes();
    // PlaceReward sets this as well, but it does not run when nothing has been opened, and the
    // button must be disabled then too.
    if (Btn_Reset) Btn_Reset->SetInteractable(mOpenCount >= kResetFrom);
}

// Brings the closed boxes in line with the current price and opening state. It has to run after
// either changes: the first recorded box moves the remaining ones from the video badge to the gem
// badge.
void UI_LuckyChest::RefreshBoxes() {
    const bool gem = BoxCost() > 0;
    for (auto& [p, box] : mSkeloBoxDic) {
        engine::Transform* t = box->transform();
        if (engine::Transform* badge = t->Find("Img_BgGem")) badge->gameObject()->SetActive(gem);
        if (engine::Transform* badge = t->Find("Img_BgVideo")) badge->gameObject()->SetActive(!gem);
        if (engine::Transform* cost = t->Find("Img_BgGem/Text_Gem"))
            if (auto* text = cost->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(kGemCost));
        if (auto* b = box->GetComponent<engine::Button>()) b->SetInteractable(!opening_);
    }
}

// Shows an opened box's prize at its position and counts it. The count goes up even if the cell
// cannot be created, so it follows the records and not what is visible.
void UI_LuckyChest::PlaceReward(int position, int reward) {
    engine::Transform* board = Img_Board ? Img_Board->transform() : nullptr;
    engine::Transform* anchor = board ? board->Find("ItemPos" + std::to_string(position)) : nullptr;
    if (anchor && Img_RewardCell) {
        engine::GameObject* cell = engine::Object::Instantiate(Img_RewardCell->gameObject(), anchor);
        cell->SetActive(true);
        cell->transform()->SetLocalPosition(engine::Vector3::zero());
        const auto it = mRewardDic.find(reward);
        const std::shared_ptr<BaseItemData> data = it == mRewardDic.end() ? nullptr : it->second;
        FillIcon(cell->transform()->Find("Img_RewardIcon"), data);
        if (engine::Transform* count = cell->transform()->Find("Text_RewardCount")) {
            // A count of 1 is left off the cell.
            count->gameObject()->SetActive(data && data->mCount_() > 1);
            if (auto* text = count->gameObject()->GetComponent<engine::Text>())
                text->SetText(data ? std::to_string(data->mCount_()) : "");
        }
        // The epic effect marks slot 0, the equipment the player chose.
        if (engine::Transform* fx = cell->transform()->Find("Img_FxEpic")) fx->gameObject()->SetActive(reward == 0);
        mRewardItemDic[position] = cell;
    }
    ++mOpenCount;
    if (Btn_Reset) Btn_Reset->SetInteractable(mOpenCount >= kResetFrom);
    ScreenControls::SetShown(Img_Rest_Disenable, mOpenCount < kResetFrom);
    WidgetSupport::SetText(Text_OpenCount.get(), fmt::format("{}/9", mOpenCount));
}

// Takes payment for a closed box and then asks for its prize by event. OnReqReward does not check
// payment itself, so the event may only be sent after the gems are spent or from the ad or ticket
// callback.
void UI_LuckyChest::PayBox(int position) {
    GameManager* gm = chests::Gm();
    GameRunningData* model = chests::Model();
    // A box that is still opening blocks further payments, because mReqUiIndex and openLeft_ can
    // track just one box at a time.
    if (!gm || !model || opening_ || !mSkeloBoxDic.count(position)) return;
    const int cost = BoxCost();
    if (cost > 0) {
        if (model->DiamondCount() < cost) {
            if (model->ShowTips(chests::kTipNoDiamonds, true, "")) Track("TechnologyBoxBuy_show");
            return;
        }
        model->ConsumeStorageItem(ItemType::eDiamond, cost, true, "gem_LuckyChest");
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "LuckyChestCosumeDiamond", -cost, false);
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent(std::to_string(position), "LuckyChest_ReqReward");
        Track("TechnologyBox_gems", "value," + std::to_string(cost));
        return;
    }
    // The callback captures the position and not the window, so it holds no pointer that could
    // dangle if the window is closed before it runs.
    gm->PopRewardAdOrTicket(
        [position](int, std::function<void()> close) {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->InvokeRefreshEvent(std::to_string(position), "LuckyChest_ReqReward");
            if (close) close();
        },
        {}, 0);
}

void UI_LuckyChest::OnReqReward(const std::string& arg) {
    GameManager* gm = chests::Gm();
    GameRunningData* model = chests::Model();
    std::map<int, int>* records = Records();
    if (!gm || !model || !records) return;
    mReqUiIndex = ParseInt(arg);
    // Only a closed box of this board can be drawn. A position already in the records is refused,
    // so a repeated event for the same box grants nothing more.
    if (mReqUiIndex < 0 || mReqUiIndex >= kBoxes || records->count(mReqUiIndex) || !mSkeloBoxDic.count(mReqUiIndex)) {
        engine::Log::Error("LuckyChest_ReqReward: box " + arg + " is not a closed box; nothing recorded");
        return;
    }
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
    // The new box is already in the map, so the first box of a round reports 1.
    const int n = static_cast<int>(records->size());
    Track("TechnologyBoxStart_" + std::to_string(n));
    if (r == 0) Track("TechnologyBox_reward", "value," + std::to_string(n));
    // The flag has to be set before RefreshBoxes, which reads it to lock the remaining boxes.
    opening_ = true;
    openLeft_ = kOpenSeconds;
    ScreenControls::SetShown(mSkeloBoxDic[mReqUiIndex]->transform(), "Img_BgGem", false);
    RefreshBoxes();
}

void UI_LuckyChest::Update() {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

// Advances the box opening and the event countdown by dt. The two are independent: an opening
// still finishes after the countdown has been switched off.
void UI_LuckyChest::Step(float dt) {
    if (opening_) {
        const float before = openLeft_;
        openLeft_ -= dt;
        // Compares the time left before and after the step, so the sound plays once, 0.8 seconds
        // into the 1.2-second opening. A single long step can cross this point and finish the
        // opening together.
        if (before > 0.4f && openLeft_ <= 0.4f)
            if (GameManager* gm = chests::Gm()) gm->PlaySound(kSoundBoxShow);
        if (openLeft_ <= 0) {
            opening_ = false;
            const int p = mReqUiIndex;
            if (auto box = mSkeloBoxDic.find(p); box != mSkeloBoxDic.end()) {
                engine::Object::Destroy(box->second);
                // The entry goes with the object, since RefreshBoxes walks this map and would
                // otherwise touch a destroyed box.
                mSkeloBoxDic.erase(box);
            }
            const std::map<int, int>* records = Records();
            const int r = records && records->count(p) ? records->at(p) : 0;
            PlaceReward(p, r);
            // opening_ is false by now, so this call makes the remaining boxes tappable again.
            RefreshBoxes();
            const std::vector<std::shared_ptr<BaseItemData>> won = {mRewardDic[r]};
            OpenWindow<UI_GotItem>("UI_GotItem", "PopUp", [&won](UI_GotItem& d) {
                d.InitWithData(BaseItemView::Of(won), false, false, kReward);
                // Above the chest window, whose order is capped.
                if (auto* canvas = d.GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() < kDialogOrder) {
                    canvas->SetSortingOrder(kDialogOrder);
                    UI_Manager::ResetWindowsSortingOder(kDialogOrder + 1);
                }
            });
        }
    }
    // Zero means there is no deadline or it has already been handled, so the countdown is skipped.
    if (mEndTime == 0) return;
    mTimeInterval += dt;
    // The label is refreshed once more than a second has built up, not on every frame.
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    GameManager* gm = chests::Gm();
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(gm ? gm->GetTimeStamp(false) : 0);
    // Time is up. If a box is still opening, only its display is cut short, because OnReqReward
    // has already granted and saved the prize.
    if (left < 1) {
        mEndTime = 0;
        if (gm) gm->IsClickResponse = false;
        Leave();
        return;
    }
    WidgetSupport::SetText(Text_Time.get(), fmt::format(fmt::runtime(mTimeStr), ShopChestBlock::GetTimeStr(left)));
}

// The back control, a failed table read and the countdown can all lead here, so the flag makes
// sure the window is removed once.
void UI_LuckyChest::Leave() {
    if (left_) return;
    left_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("PopUp", kName, true);
}

void UI_LuckyChest::OnDestroy() {
    // Undoes the hiding of the main menu in Init, whichever way the window was closed.
    if (GameManager* gm = chests::Gm()) gm->ShowOrHideMainMenu(true);
    chests::PanelDestroyed(gameObject());
    UI_LuckyChest_Generated::OnDestroy();
}

// ---- the reward list ----

void UI_LuckyChest_RewardContent::Init() {
    ScreenControls::SetShown(Text_Odds, false);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Img_Panel) Img_Panel->onClick().AddListener([this] { Leave(); });
    chests::RegisterBack(gameObject(), [this] { Leave(); });
}

// Shows the rewards in random order, so the slot numbers, and with them the chosen prize in slot
// 0, cannot be read from the position in the list. Without a GameManager no icons can be made and
// the list stays empty.
void UI_LuckyChest_RewardContent::SetRewards(std::map<int, std::shared_ptr<BaseItemData>> rewards) {
    mRewards = std::move(rewards);
    GameManager* gm = chests::Gm();
    std::vector<int> keys;
    for (const auto& [k, v] : mRewards) keys.push_back(k);
    while (!keys.empty() && gm) {
        const std::size_t at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())));
        // A random key is taken and then erased, so each reward comes up once: nine keys need nine
        // passes. The clamp keeps the index inside the vector, which the loop condition guarantees
        // is not empty.
        const int k = keys[std::min(at, keys.size() - 1)];
        keys.erase(std::find(keys.begin(), keys.end(), k));
        engine::Component* icon = gm->CreateEquipmentOrItemIcon(BaseItemView::Of(mRewards[k]));
        if (!icon) continue;
        if (Img_List) icon->transform()->SetParent(Img_List->transform(), false);
        if (auto* b = icon->gameObject()->GetComponent<engine::Button>()) b->SetInteractable(false);
        // Kept so that OnDestroy can reset the icons.
        mIcons.push_back(icon->gameObject());
    }
}

void UI_LuckyChest_RewardContent::Leave() {
    if (closed_) return;
    closed_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (GameManager* gm = chests::Gm()) gm->IsClickResponse = false;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("PopUp", kName, true);
}

void UI_LuckyChest_RewardContent::OnDestroy() {
    // The icons go through the pool's reset while the window still exists, before the generated
    // teardown runs.
    for (engine::GameObject* icon : mIcons) WidgetSupport::ResetPooledIcon(icon);
    mIcons.clear();
    chests::PanelDestroyed(gameObject());
    UI_LuckyChest_RewardContent_Generated::OnDestroy();
}

// ---- the reset confirmation ----

void UI_LuckyChest_Reset_Hint::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Img_Panel) Img_Panel->onClick().AddListener([this] { Leave(); });
    if (Btn_Reset)
        Btn_Reset->onClick().AddListener([this] {
            // Confirming just sets the flag; the records are cleared in OnDestroy. Closing the
            // popup in any other way leaves the round as it was.
            reset = true;
            Leave();
        });
    chests::RegisterBack(gameObject(), [this] { Leave(); });
}

void UI_LuckyChest_Reset_Hint::Leave() {
    if (closed_) return;
    closed_ = true;
    // With the buttons disabled, a tap on Reset after the popup has begun to close can no longer
    // set the flag.
    for (auto* b : {Btn_Close.get(), Btn_Reset.get(), Img_Panel.get()})
        if (b) b->SetInteractable(false);
    if (GameManager* gm = chests::Gm()) gm->IsClickResponse = false;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("PopUp", kName, true);
}

// Carries out a confirmed reset. With the records empty and the index at -1, the next round begins
// with the equipment choice and a first box that costs no gems.
void UI_LuckyChest_Reset_Hint::OnDestroy() {
    GameManager* gm = chests::Gm();
    if (reset && gm) {
        gm->mLuckyChestRecordIndexDic.clear();
        gm->mLuckyChestIndex = -1;
        // The cleared state is synced before a new chest window is requested, since its Init
        // decides from these fields what to show.
        gm->Sync();
        UI_Manager* ui = UI_Manager::GetInstance();
        // An open chest window still holds the old board, so it is replaced and not updated in
        // place: a new one is queued first, then the old one is removed. If none is open, clearing
        // the saved state is enough.
        if (ui && ui->IsWindowExist(UI_LuckyChest::kName)) {
            ui->AddPopUiAction(
                100000,
                [] {
                    return UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_WindowBase>(
                        UI_LuckyChest::kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
                },
                0);
            ui->RemoveWindowByName("PopUp", UI_LuckyChest::kName, true);
        }
        Track("TechnologyBoxStart_again");
    }
    chests::PanelDestroyed(gameObject());
    UI_LuckyChest_Reset_Hint_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LuckyChest);
ENGINE_REGISTER_TYPE(UI_LuckyChest_RewardContent);
ENGINE_REGISTER_TYPE(UI_LuckyChest_Reset_Hint);

}  // namespace game
