/*
 * Tests the list controllers and their cells: the bag, achievements, ranked rewards, the level
 * fund, chat and the ranking. Layout tests put a real recycling scroller on a canvas, give the
 * controller its template cells and data, run frames and then inspect the cells the scroller made.
 * Claim tests instantiate a single cell, press its button and follow the reward into the logs of
 * the fake model and controller. StartUi has to run before scene objects are made, and the
 * items-obtained dialog has to be added before StartUi.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/Shown.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/AchievementScrollController.h"
#include "ui/widgets/ChatRecycleScrollController.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/LevelFundScrollController.h"
#include "ui/widgets/PvpRankRewardScrollController.h"
#include "ui/widgets/RankListRecycleScrollController.h"
#include "ui/widgets/RecycleScrollController.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Shown;

using game::ItemType;
using testsupport::MakeEquip;
using testsupport::MakeItem;

// An achievement record with fields the tests can set. A lock of -1 marks an ordinary task and 0
// or more a lock cell, while got shows afterwards whether a claim marked the record.
struct FakeAward : game::IStageAward {
    int stage = 0, wave = 1, lock = -1;
    bool got = false;
    std::vector<game::AwardEntry> awards;
    int GetStage() const override { return stage; }
    int GetWave() const override { return wave; }
    std::vector<game::AwardEntry> GetAwardList() const override { return awards; }
    bool GetGotTag() const override { return got; }
    void SetGotTag(bool g) override { got = g; }
    int GetLockIndex() const override { return lock; }
};
struct FakeTier : game::IPvpRankScoreData {
    int need = 0;
    bool got = false;
    int GetNeedScore() const override { return need; }
    std::string GetName() const override { return "Gold tier"; }
    // One award, read as table type, row and count: 30 of item 5.
    std::vector<game::AwardEntry> GetAwardList() const override { return {{11, 5, 30}}; }
    bool GetGotTag() const override { return got; }
    void SetGotTag(bool g) override { got = g; }
};
struct FakeFund : game::ILevelFund {
    int level = 5;
    bool got = false;
    // The index ends up in the label of a claim, as in "gem_LevelFund2".
    int GetIndex() const override { return 2; }
    int GetLevel() const override { return level; }
    int GetGenCount() const override { return 300; }
    bool GetGotTag() const override { return got; }
    void SetGotTag(bool g) override { got = g; }
};
struct FakeMessage : game::IAerixMqttMsg {
    int lines = 0;
    int lineNum() const override { return lines; }
};

// Prepares icons, packaged cells and record makers but leaves StartUi to the tests, so that a
// derived fixture can add the dialog window first.
class ListControllersTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AddItemIcons();
        for (const char* cell : {"ItemRow", "AchievementDifctCell", "AchievementLockCell", "AchievementTaskCell",
                                 "PvpRankRewardCell", "LevelFundCell", "RankShowDataItem"})
            CopyPackaged(std::string("UI/Widgets/") + cell);
        // Award entries name a table type, a row and a count. Type 11 becomes the item of that row
        // and type 3 a piece of equipment, which ignores the count, so {11, 5, 20} is 20 of item
        // 5.
        links.model.makers[11] = [](int row, int count) { return MakeItem(static_cast<ItemType>(row), count); };
        links.model.makers[3] = [](int row, int) { return MakeEquip(3, row); };
    }
    void WithDialog() { AddPackagedWindow("UI_GotItem", "UI/Windows/UI_GotItem"); }

    // A vertical recycling list of `height` under the canvas, its template cells loaded from the packaged ones.
    engine::RecyclingScroller* MakeScroller(float height) {
        // Made here, after StartUi: its scene load destroys what the old scene held.
        if (!canvas) {
            canvas = Make("Canvas");
            canvas->AddComponent<engine::Canvas>();
        }
        engine::GameObject* go = engine::GameObject::Create("List", canvas->transform(), true);
        auto* view = dynamic_cast<engine::RectTransform*>(go->transform());
        view->SetSizeDelta({720, height});
        go->AddComponent<engine::Image>();
        auto* scroll = go->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        auto* content = dynamic_cast<engine::RectTransform*>(
            engine::GameObject::Create("Content", go->transform(), true)->transform());
        // Anchored along the top edge with its pivot there too, the content takes the width of the
        // view and grows downwards, so the first row sits at the top.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        // Added last, when the scroll rect on the same object already has its content.
        return go->AddComponent<engine::RecyclingScroller>();
    }
    template <class Cell>
    Cell* Template(const std::string& name) {
        // Returns the component of the loaded object itself, not of a copy; tests that press
        // buttons or fill a cell instantiate it first.
        return engine::Resources::Load<engine::GameObject>("UI/Widgets/" + name)->GetComponent<Cell>();
    }
    template <class Controller>
    Controller* MakeController(float height) {
        auto* c = Make("Controller")->AddComponent<Controller>();
        // The cell templates are still unset at this point; the caller assigns them before it runs
        // a frame.
        c->scroller = MakeScroller(height);
        return c;
    }
    static std::vector<std::string> CellNames(engine::RecyclingScroller* s) {
        std::vector<std::string> names;
        // Walks the range of rows the scroller currently holds. A negative start index ends the
        // loop at once, and an index without a view is skipped.
        for (int i = s->StartDataIndex(); i >= 0 && i <= s->EndDataIndex(); ++i)
            if (auto* v = s->GetCellViewAtDataIndex(i)) names.push_back(v->gameObject()->name());
        return names;
    }

    engine::Ref<engine::GameObject> canvas;
};

TEST_F(ListControllersTest, ABagOfElevenIsThreeNamedRows) {
    StartUi();
    auto* bag = MakeController<game::RecycleScrollController>(1000);
    bag->cellViewPrefab = Template<game::ItemRow>("ItemRow");
    RunFrames(1);
    EXPECT_EQ(bag->GetNumberOfCells(bag->scroller.get()), 0);  // no list yet
    game::BaseItemList items;
    for (int i = 0; i < 11; ++i) items.push_back(MakeItem(static_cast<ItemType>(30), i));
    bag->SetData(items);
    RunFrames(2);
    // A row holds five items, so eleven need three rows: 0 to 4, 5 to 9 and 10 to 14. The last
    // name gives the full range of the row although item 10 is its only one.
    EXPECT_EQ(bag->GetNumberOfCells(bag->scroller.get()), 3);
    EXPECT_EQ(CellNames(bag->scroller.get()),
              (std::vector<std::string>{"Cell 0 to 4", "Cell 5 to 9", "Cell 10 to 14"}));
    auto* last = dynamic_cast<game::ItemRow*>(bag->scroller->GetCellViewAtDataIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(Shown(last->rowCells[0]->MaterialItem.get()));
    // An unused slot has to hide both of its icons, or a recycled row would go on showing items of
    // its earlier place in the list.
    EXPECT_FALSE(Shown(last->rowCells[1]->MaterialItem.get()) || Shown(last->rowCells[1]->EquipItem.get()));
}

TEST_F(ListControllersTest, AchievementCellsByRecord) {
    StartUi();
    auto* list = MakeController<game::AchievementScrollController>(2000);
    list->cellViewPrefabDifc = Template<game::AchievementDifctCell>("AchievementDifctCell");
    list->cellViewPrefabTask = Template<game::AchievementTaskCell>("AchievementTaskCell");
    list->cellViewPrefabLock = Template<game::AchievementLockCell>("AchievementLockCell");
    // Progress stands at stage 2, wave 5. The record for wave 5 therefore counts as reached, and
    // the one for wave 6 of the same stage does not.
    links.model.achieveStage = 2;
    links.model.achieveWave = 5;
    auto header = std::make_shared<FakeAward>();
    // A negative stage marks a difficulty header; -11 is drawn as the hard one.
    header->stage = -11;
    auto locked = std::make_shared<FakeAward>();
    locked->stage = 4, locked->lock = 2;
    auto firstLock = std::make_shared<FakeAward>();
    firstLock->stage = 6, firstLock->lock = 0;
    auto reached = std::make_shared<FakeAward>();
    reached->stage = 2, reached->wave = 5;
    auto unreached = std::make_shared<FakeAward>();
    unreached->stage = 2, unreached->wave = 6;
    list->SetData({header, locked, firstLock, reached, unreached});
    RunFrames(3);

    // Together the cells take 140 + 200 + 200 + 190 + 190 = 920 of the 2000 in view, so all five
    // exist at once and can be looked up by index.
    const float sizes[] = {140, 200, 200, 190, 190};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->GetCellViewSize(nullptr, i), sizes[i]) << i;
    auto* h = dynamic_cast<game::AchievementDifctCell*>(list->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(Shown(h->Obj_Hard.get()));
    EXPECT_FALSE(Shown(h->Obj_Simple.get()) || Shown(h->Obj_Hell.get()));
    auto* l = dynamic_cast<game::AchievementLockCell*>(list->scroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(l, nullptr);
    // Stages are stored from 0 and shown from 1, so stage 4 reads as 5.
    EXPECT_EQ(l->LockTitle->text(), "Clear 5-1 to unlock");
    EXPECT_TRUE(l->LockItemList[2]->activeSelf());
    EXPECT_FALSE(l->LockItemList[0]->activeSelf() || l->LockItemList[1]->activeSelf());
    auto* l0 = dynamic_cast<game::AchievementLockCell*>(list->scroller->GetCellViewAtDataIndex(2));
    // This record has stage 6, yet the title says 2-1: with lock index 0 the number is not the
    // stage plus one.
    EXPECT_EQ(l0->LockTitle->text(), "Clear 2-1 to unlock");
    auto* r = dynamic_cast<game::AchievementTaskCell*>(list->scroller->GetCellViewAtDataIndex(3));
    auto* u = dynamic_cast<game::AchievementTaskCell*>(list->scroller->GetCellViewAtDataIndex(4));
    ASSERT_TRUE(r && u);
    // Stage 2 is shown as 3, while the wave is shown as it is stored.
    EXPECT_EQ(r->Text_LevelNum->text(), "3-5");
    EXPECT_TRUE(Shown(r->Btn_Claim.get()) && Shown(r->Bg_Complete.get()));
    EXPECT_FALSE(Shown(u->Btn_Claim.get()) || Shown(u->Bg_Complete.get()));
    EXPECT_TRUE(Shown(u->Btn_Unclaimed.get()));
}

TEST_F(ListControllersTest, ARewardRowHoldsEquipmentIconsThatIgnoreTapsAndItemIcons) {
    StartUi();
    auto award = std::make_shared<FakeAward>();
    // One equipment entry and two item entries, which the cell sorts into its two separate icon
    // lists.
    award->awards = {{3, 1, 1}, {11, 4, 100}, {11, 5, 20}};
    auto* cell = engine::Object::Instantiate(Template<game::AchievementTaskCell>("AchievementTaskCell"));
    cell->SetData(award);
    RunFrames(1);
    ASSERT_EQ(cell->mAwardEquipList.size(), 1u);
    ASSERT_EQ(cell->mAwardItemList.size(), 2u);
    // Equipment icons in a reward row have their button switched off, while item icons keep
    // theirs.
    EXPECT_FALSE(cell->mAwardEquipList[0]->GetComponent<engine::Button>()->enabled());
    EXPECT_TRUE(cell->mAwardItemList[0]->GetComponent<engine::Button>()->enabled());
    EXPECT_EQ(cell->mAwardItemList[0]->transform()->parent(), cell->RewardList->transform());
}

TEST_F(ListControllersTest, AClaimIsMarkedOnlyAfterTheDialogGranted) {
    // Without the items-obtained dialog nothing is granted: the task stays claimable.
    StartUi();
    // The award keeps its default stage 0, which lies behind stage 1, so the cell offers the claim
    // button.
    links.model.achieveStage = 1;
    auto award = std::make_shared<FakeAward>();
    award->awards = {{11, 5, 20}};
    auto* cell = engine::Object::Instantiate(Template<game::AchievementTaskCell>("AchievementTaskCell"));
    cell->SetData(award);
    RunFrames(1);
    cell->Btn_Claim->Press();
    // The dialog is what stores the reward. Had the claim been marked or saved without it, the
    // player would lose the reward for good, so the record, the button and the save all have to
    // stay as they were.
    EXPECT_FALSE(award->got);
    EXPECT_TRUE(Shown(cell->Btn_Claim.get()));
    EXPECT_EQ(links.controller.calls.Count("SaveTaskData"), 0);
    EXPECT_EQ(log.Count("the reward stays claimable"), 1u);
}

// Adds the dialog before StartUi, so claims here can go through to the end.
class ClaimTest : public ListControllersTest {
protected:
    void SetUp() override {
        ListControllersTest::SetUp();
        WithDialog();
        StartUi();
    }
};

TEST_F(ClaimTest, AnAchievementClaimGrantsThenMarksSavesAndTells) {
    UseFakeSdk();
    int told = 0;
    // Registered before the press, since the listener counts the refresh that the claim itself
    // sends out.
    ui->RegisterRefreshEvent(
        Make("Listener"), [&](const std::string&) { ++told; }, "Task_RefreshMainTaskInfo");
    links.model.achieveStage = 1;
    auto award = std::make_shared<FakeAward>();
    award->awards = {{11, 5, 20}, {11, 4, 100}};
    auto* cell = engine::Object::Instantiate(Template<game::AchievementTaskCell>("AchievementTaskCell"));
    cell->SetData(award);
    RunFrames(1);
    cell->Btn_Claim->Press();
    EXPECT_TRUE(award->got);
    // Both entries are stored through the dialog, and each is also reported with its own amount by
    // GoodsChangeByTypeDoDot.
    EXPECT_EQ(links.model.calls.Count("AddBaseItemToStorage"), 2);
    EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item5 20 false 'gem_Task'"));
    EXPECT_TRUE(links.controller.calls.Has("SaveTaskData true false"));
    EXPECT_TRUE(links.controller.calls.Has("GoodsChangeByTypeDoDot 5 local_main_task_reward 20 false"));
    EXPECT_TRUE(links.controller.calls.Has("GoodsChangeByTypeDoDot 4 local_main_task_reward 100 false"));
    // Two kinds of goods were granted, but a single event is tracked for the claim.
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"campaign_gems"}));
    EXPECT_TRUE(Shown(cell->Text_Claimed.get()) && Shown(cell->Bg_Achievement_Claimed.get()));
    EXPECT_FALSE(Shown(cell->Btn_Claim.get()));
    EXPECT_EQ(told, 1);
}

TEST_F(ClaimTest, APvpTierAtTheExactScoreIsClaimable) {
    // Score and need are both 800, so the comparison has to include equality; a strict one would
    // hide the button.
    links.controller.pvpRankScore = 800;
    auto tier = std::make_shared<FakeTier>();
    tier->need = 800;
    auto* cell = engine::Object::Instantiate(Template<game::PvpRankRewardCell>("PvpRankRewardCell"));
    cell->SetData(tier);
    RunFrames(1);
    EXPECT_EQ(cell->Text_Score->text(), "800");
    ASSERT_TRUE(Shown(cell->Btn_Claim.get()));
    cell->Btn_Claim->Press();
    EXPECT_TRUE(tier->got);
    EXPECT_TRUE(links.controller.calls.Has("SaveOtherInfo true false"));
    EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item5 30 false 'gem_PvpRankReward'"));
}

TEST_F(ClaimTest, ALevelFundTierOpensAtTheLevelBeforeItsOwnAndNeedsTheFund) {
    auto fund = std::make_shared<FakeFund>();
    auto* cell = engine::Object::Instantiate(Template<game::LevelFundCell>("LevelFundCell"));
    // The fund tier is for level 5. At rank level 3 it is closed and at 4 it is open, one level
    // before the number on the cell.
    links.model.rankLevel = 3;
    cell->SetData(fund);
    RunFrames(1);
    EXPECT_EQ(cell->TextLevel->text(), "Lv.5");
    EXPECT_FALSE(Shown(cell->BtnClaim.get()));
    links.model.rankLevel = 4;
    // Changing the level alone does not redraw the cell; this refresh event makes it look at the
    // model again.
    ui->InvokeRefreshEvent("", "PayedLevelFund");
    ASSERT_TRUE(Shown(cell->BtnClaim.get()));

    // The button shows once the level is reached, whether or not the fund is bought. The purchase
    // is checked on the press, which then gives a tip and leaves the record unclaimed.
    cell->BtnClaim->Press();  // the fund is not bought
    EXPECT_TRUE(links.model.calls.Has("ShowTips 118 true ''"));
    EXPECT_FALSE(fund->got);
    links.controller.buyLevelFund = true;
    // No refresh comes between the purchase and this press, so the button reads the purchase at
    // the moment it is pressed.
    cell->BtnClaim->Press();
    EXPECT_TRUE(fund->got);
    EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item5 300 false 'gem_LevelFund'"));
    // The label is "gem_LevelFund" followed by the index of the fund, 2, so each tier is reported
    // separately.
    EXPECT_TRUE(links.controller.calls.Has("GoodsChangeByTypeDoDot 5 gem_LevelFund2 300 false"));
    EXPECT_TRUE(links.controller.calls.Has("SaveLevelFundData true false"));
    EXPECT_TRUE(links.controller.calls.Has("UpLoadUserData false"));
    EXPECT_TRUE(Shown(cell->TextClaimed.get()));
}

TEST_F(ListControllersTest, ChatAndRankingSizes) {
    StartUi();
    auto* chat = Make("Chat")->AddComponent<game::ChatRecycleScrollController>();
    std::vector<std::shared_ptr<game::IAerixMqttMsg>> messages;
    // A message of no lines gets the same height as one of a single line, 85. Three lines give
    // 133, which is 48 more for the two extra lines.
    for (int lines : {0, 1, 3}) {
        auto m = std::make_shared<FakeMessage>();
        m->lines = lines;
        messages.push_back(m);
    }
    chat->SetData(messages);
    // The size is worked out from the message alone, so no scroller is passed and the chat
    // controller has none.
    EXPECT_EQ(chat->GetCellViewSize(nullptr, 0), 85);
    EXPECT_EQ(chat->GetCellViewSize(nullptr, 1), 85);
    EXPECT_EQ(chat->GetCellViewSize(nullptr, 2), 133);

    auto* ranks = MakeController<game::RankListRecycleScrollController>(600);
    auto* cellTemplate = Template<game::RankShowDataItem>("RankShowDataItem");
    ranks->cellViewPrefab = cellTemplate;
    auto* rt = engine::RectTransform::Of(cellTemplate);
    rt->SetSizeDelta({0, 0});
    // A height of 0 means the template has no layout yet. It is returned but not kept, or the rows
    // would stay without height for good.
    EXPECT_EQ(ranks->GetCellViewSize(nullptr, 0), 0);  // asked again next time
    rt->SetSizeDelta({0, 96});
    EXPECT_EQ(ranks->GetCellViewSize(nullptr, 0), 96);
    rt->SetSizeDelta({0, 50});
    // The first real height, 96, is kept, so shrinking the template to 50 afterwards changes
    // nothing.
    EXPECT_EQ(ranks->GetCellViewSize(nullptr, 0), 96);
}

}  // namespace
