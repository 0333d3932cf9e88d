/*
 * Builds the stage-progress list and pays out its awards. Init reads the progress, the awards and
 * the unlock table, BuildList turns them into one flat list, and the scroller gets views over the
 * same shared records, so a claim made in a cell and one made by ClaimAll set the same mark. One
 * frame later Jump scrolls to the chosen entry and sets updateTag, which lets Update move the
 * slider. The list and its two indexes stay as Init built them, while CheckClaimAll and ClaimAll
 * read the live model.
 */
#include "screens/modes/UI_Task_Achievement.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameDataViews.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/records/StageAward.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RecyclingScroller.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ItemEnums.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/AchievementDifctCell.h"
#include "ui/widgets/AchievementLockCell.h"
#include "ui/widgets/AchievementTaskCell.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Zero-based rows of the unlock table that get no lock cell. Rows 0, 4, 5 and those from 8 on may
// show one.
constexpr std::array<int, 5> kHiddenLocks = {1, 2, 3, 6, 7};

// The cells' view of a model award; claims made through it mark the model's record.
class StageAwardView final : public IStageAward {
public:
    explicit StageAwardView(std::shared_ptr<StageAward> award) : award_(std::move(award)) {}
    int GetStage() const override { return award_->mStage_; }
    int GetWave() const override { return award_->mWave_; }
    std::vector<AwardEntry> GetAwardList() const override {
        std::vector<AwardEntry> out;
        for (const auto& [table, row, count] : award_->mAwardList_) out.push_back({table, row, count});
        return out;
    }
    bool GetGotTag() const override { return award_->mGotTag_; }
    void SetGotTag(bool got) override { award_->mGotTag_ = got; }
    int GetLockIndex() const override { return award_->mLockIndex_; }

private:
    // Shared with the model's list, so SetGotTag writes straight into the record that
    // CheckClaimAll and ClaimAll test.
    std::shared_ptr<StageAward> award_;
};

// A header is a StageAward whose mStage_ holds a negative marker, which lets headers and real
// awards share one list and one run of indexes.
std::shared_ptr<StageAward> Header(int kind) {
    auto header = std::make_shared<StageAward>();
    header->mStage_ = kind;
    return header;
}

template <class Cell>
Cell* CellTemplate(const char* path) {
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    return prefab ? prefab->GetComponent<Cell>() : nullptr;
}

}  // namespace

// Stage decides first, and the wave counts only within the same stage. At stage 5, wave 10, the
// awards (4, 30) and (5, 10) are reached but (5, 11) is not.
bool UI_Task_Achievement::IsReached(const StageAward& award, int stage, int wave) {
    return award.mStage_ < stage || (award.mStage_ == stage && wave >= award.mWave_);
}

// Walks the awards backwards, so the last table row comes first and the normal header closes the
// list. Take (1, 5), (1, 10), (2, 5), none claimed, no locks, progress (1, 10): the list is (2,
// 5), (1, 10), (1, 5), header. achievedIndex is 1, the first reached entry met, and
// autoScrollIndex is 2, the unclaimed one furthest down.
UI_Task_Achievement::Built UI_Task_Achievement::BuildList(const std::vector<std::shared_ptr<StageAward>>& awards,
                                                          const std::vector<std::pair<int, int>>& locks, int stage,
                                                          int wave) {
    Built b;
    bool hardHeader = false;
    for (auto it = awards.rbegin(); it != awards.rend(); ++it) {
        const std::shared_ptr<StageAward>& award = *it;
        if (!award) continue;
        if (award->mStage_ == kHardStage && !hardHeader) {
            hardHeader = true;
            b.list.push_back(Header(kHardHeader));
        }
        // A lock cell goes directly before the award with the same stage and wave. Several rows
        // may match one award and each adds its own cell; a row that matches no award is not
        // shown.
        for (std::size_t j = 0; j < locks.size(); ++j) {
            const int row = static_cast<int>(j);
            if (std::find(kHiddenLocks.begin(), kHiddenLocks.end(), row) != kHiddenLocks.end()) continue;
            if (locks[j] != std::make_pair(award->mStage_, award->mWave_)) continue;
            auto lock = std::make_shared<StageAward>();
            // If Init throws, the lock becomes a copy of the award and so keeps its stage and
            // wave. mLockIndex_ is set after both paths, because the copy would overwrite it.
            try {
                lock->Init(award->mIndex_);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("[UI_Task_Achievement] award row without a table row: ") + e.what());
                *lock = *award;
            }
            lock->mLockIndex_ = row;
            b.list.push_back(std::move(lock));
        }
        b.list.push_back(award);
        if (IsReached(*award, stage, wave)) {
            const int at = static_cast<int>(b.list.size()) - 1;
            // Later unclaimed awards overwrite the index, so the lowest one to claim wins. When
            // all reached awards are claimed, the first one met, the highest, stays.
            if (!award->mGotTag_ || b.autoScrollIndex == -1) b.autoScrollIndex = at;
            if (b.achievedIndex == -1) b.achievedIndex = at;
        }
    }
    if (!b.list.empty()) b.list.push_back(Header(kNormalHeader));
    return b;
}

void UI_Task_Achievement::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    auto back = [this] {
        RefuseClicksUntilDestroyed();
        Leave();
        AdvertisementHelper::ShowInterPathwayToGlory();
    };
    if (Btn_Back) Btn_Back->onClick().AddListener(back);
    RegisterBackKey(back);
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { ClaimAll(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                CheckClaimAll();
                tasks::Fire(RefreshGroups::kPage_Play_CheckMainTaskTips);
            },
            RefreshGroups::kTask_RefreshMainTaskInfo);
    // The controls and the refresh event are set up before this test, so without a model the
    // window can still be left; only the list, the slider and the menu change are skipped.
    if (!model) return;

    mLockItemDataList.clear();
    if (const VornGameData vorn = BaseItemData::GetVornData()) {
        constexpr auto t = VornGameDataId::GD_TYPE_SystemUnlock;
        const int rows = vorn.container().GetGameDataCount(static_cast<int>(t));
        // The table's stage is one higher than mStage_, so stage 5 is stored as 4 to compare equal
        // in BuildList. Hidden rows are stored too, because the position in this vector is the row
        // number checked against kHiddenLocks and given to the lock cell.
        for (int row = 0; row < rows; ++row)
            mLockItemDataList.emplace_back(
                vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_SystemUnlock_Stage_Int) - 1,
                vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_SystemUnlock_Wave_Int));
    }
    mAchievedStage = model->mAchieveStage_;
    mAchievedWave = model->mAchieveWave_;
    Built built = BuildList(model->GetStageAwardList(), mLockItemDataList, mAchievedStage, mAchievedWave);
    mAchievementDataList = std::move(built.list);
    mAchievedIndex = built.achievedIndex;
    mAutoScrollIndex = built.autoScrollIndex;

    if (AchievementScrollController* list = Panel_Achievement.get()) {
        if (!list->scroller) list->scroller = Achievement_RewardList;
        if (!list->cellViewPrefabDifc)
            list->cellViewPrefabDifc = CellTemplate<AchievementDifctCell>("UI/Widgets/AchievementDifctCell");
        if (!list->cellViewPrefabTask)
            list->cellViewPrefabTask = CellTemplate<AchievementTaskCell>("UI/Widgets/AchievementTaskCell");
        if (!list->cellViewPrefabLock)
            list->cellViewPrefabLock = CellTemplate<AchievementLockCell>("UI/Widgets/AchievementLockCell");
        // The views keep the length and order of mAchievementDataList, which is what makes
        // mAchievedIndex and mAutoScrollIndex valid as the scroller's data indexes.
        std::vector<std::shared_ptr<IStageAward>> views;
        views.reserve(mAchievementDataList.size());
        for (const auto& award : mAchievementDataList) views.push_back(std::make_shared<StageAwardView>(award));
        list->SetData(views);
    }
    if (gm) {
        // The call runs a frame later, when the window may be gone; the Ref then tests false and
        // Jump is skipped.
        engine::Ref<UI_Task_Achievement> self(this);
        gm->PushActionNextFrame([self] {
            if (self) self->Jump();
        });
    }
    CheckClaimAll();
    if (Pos_Top) PosY_Top = Pos_Top->transform()->position().y;
    if (Pos_Bottom) PosY_Bottom = Pos_Bottom->transform()->position().y;
    if (gm) gm->ShowOrHideMainMenu(false);
    NimboSdk::Instance().TrackEvent("show_pathway", "");
}

// Replaces the two -1 marks left when no award is reached: the scroll goes to the last cell, and
// mAchievedIndex becomes the cell count, one past the last index, so UpdateSlider puts the slider
// at the bottom. Otherwise the jump aims two entries early: index 7 jumps to 5, while 0 to 2 need
// no jump.
void UI_Task_Achievement::Jump() {
    const int cells = Achievement_RewardList ? Achievement_RewardList->NumberOfCells() : 0;
    if (mAutoScrollIndex == -1) mAutoScrollIndex = cells - 1;
    if (mAutoScrollIndex > 2 && Achievement_RewardList) Achievement_RewardList->JumpToDataIndex(mAutoScrollIndex - 2);
    if (mAchievedIndex == -1) mAchievedIndex = cells;
    updateTag = true;
}

void UI_Task_Achievement::Update() {
    UI_Task_Achievement_Generated::Update();
    if (updateTag) UpdateSlider();
}

void UI_Task_Achievement::UpdateSlider() {
    // Equal top and bottom positions would make the division at the end one by zero.
    if (!Achievement_RewardList || !Slider_Achievement || PosY_Top == PosY_Bottom) return;
    const int first = Achievement_RewardList->StartDataIndex();
    const int last = Achievement_RewardList->EndDataIndex();
    float y = 0;
    if (mAchievedIndex < first) {
        y = PosY_Top;
    } else if (mAchievedIndex > last) {
        y = PosY_Bottom;
    } else {
        const auto* cell = Achievement_RewardList->GetCellViewAtDataIndex(mAchievedIndex);
        // The scene may place either marker higher, and std::clamp needs its lower bound first,
        // hence the min and max.
        y = std::clamp(cell ? cell->transform()->position().y : 0.0f, std::min(PosY_Bottom, PosY_Top),
                       std::max(PosY_Bottom, PosY_Top));
    }
    // Maps the height to 0 at the bottom marker and 1 at the top: with bottom 100, top 500 and y
    // 200 the value is 0.25.
    Slider_Achievement->SetValueWithoutNotify((y - PosY_Bottom) / (PosY_Top - PosY_Bottom));
}

void UI_Task_Achievement::CheckClaimAll() {
    GameManager* gm = LiveGameManager();
    bool any = false;
    if (gm && gm->GetRunningData())
        for (const auto& award : gm->GetRunningData()->GetStageAwardList())
            if (award && !award->mGotTag_ &&
                IsReached(*award, gm->GetRunningData()->mAchieveStage_, gm->GetRunningData()->mAchieveWave_))
                any = true;
    UI_WindowBase::SetShown(Btn_ClaimAll.get(), any);
}

void UI_Task_Achievement::ClaimAll() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    tasks::Fire(RefreshGroups::kTask_GetAllAchievement);
    std::vector<std::shared_ptr<BaseItemData>> merged;
    for (const auto& award : model->GetStageAwardList()) {
        // The claimed mark is tested here and set before the merge, so a second run finds nothing
        // left to pay.
        if (!award || award->mGotTag_ || !IsReached(*award, model->mAchieveStage_, model->mAchieveWave_)) continue;
        award->mGotTag_ = true;
        tasks::MergeInto(merged, award->mAwardList_);
    }
    // The marks and the items reach the save together, whether or not the dialog opens.
    for (const auto& item : tasks::MarkedGrant(merged, "gem_TaskAll", false)) {
        auto normal = std::dynamic_pointer_cast<ItemData>(item);
        // Entries that are not ItemData went through MarkedGrant with the rest and are only left
        // out of the event tracking below.
        if (!normal) continue;
        if (normal->mItemType_() == ItemType::eDiamond) {
            NimboSdk::Instance().TrackEvent("campaign_gems", "value," + std::to_string(normal->mCount_()));
            NimboSdk::Instance().TrackEvent("pathway_gems", "value," + std::to_string(normal->mCount_()));
        }
        gm->GoodsChangeByTypeDoDot(static_cast<int>(normal->mItemType_()), "local_main_task_reward", normal->mCount_(),
                                   false);
    }
    UI_WindowBase::SetShown(Btn_ClaimAll.get(), false);
    tasks::Fire(RefreshGroups::kPage_Play_CheckMainTaskTips);
}

void UI_Task_Achievement::Leave() {
    Close(true);
}

void UI_Task_Achievement::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Task_Achievement_Generated::OnDestroy();
    // Brings back the main menu that Init hid.
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
}

ENGINE_REGISTER_TYPE(UI_Task_Achievement);

}  // namespace game
