#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "screens/stages/StageSAComponent.h"
#include "screens/stages/UI_SelectStage.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

namespace game {
namespace {

std::vector<std::shared_ptr<StageData>> Rows(const std::vector<std::pair<int, int>>& sortIdAndDifficulty) {
    std::vector<std::shared_ptr<StageData>> rows;
    for (const auto& [sortId, df] : sortIdAndDifficulty) {
        auto s = std::make_shared<StageData>();
        s->mSortId_ = sortId;
        s->mStageDf_ = static_cast<StageDifficulty>(df);
        rows.push_back(s);
    }
    return rows;
}

std::vector<int> SortIds(const std::vector<std::shared_ptr<StageData>>& list) {
    std::vector<int> ids;
    for (const auto& s : list) ids.push_back(s->mSortId_);
    return ids;
}

// A placeholder ends the list until the stage before it is passed; a placeholder that is the last row is always
// listed; placeholders passed by are skipped.
TEST(StageShowList, PlaceholdersEndTheListUntilPassed) {
    const auto rows = Rows({{0, 0}, {1, 0}, {-1, 1}, {2, 1}, {3, 2}, {-2, 2}});
    struct Case {
        int achieved;
        std::vector<int> ids;
        bool hard;
    };
    for (const Case& c : std::vector<Case>{
             {0, {0, 1, -1}, true}, {1, {0, 1, -1}, true}, {2, {0, 1, 2, 3, -2}, true}, {5, {0, 1, 2, 3, -2}, true}}) {
        const auto list = StageSAComponent::BuildShowList(rows, c.achieved);
        EXPECT_EQ(SortIds(list), c.ids) << c.achieved;
        EXPECT_EQ(StageSAComponent::OpensHard(list), c.hard) << c.achieved;
    }
    EXPECT_FALSE(StageSAComponent::OpensHard(StageSAComponent::BuildShowList(Rows({{0, 2}}), 0)));
    EXPECT_FALSE(StageSAComponent::OpensHard(StageSAComponent::BuildShowList(Rows({{0, 0}, {1, 0}}), 0)));
}

class StageSelectTest : public testsupport::ScreensTest {
protected:
    StageSAComponent* Carousel() {
        auto found = engine::Object::FindObjectsOfType<StageSAComponent>();
        return found.empty() ? nullptr : found.front();
    }
    UI_SelectStage* OpenStrip() {
        StageSAComponent* c = Carousel();
        if (!c) return nullptr;
        c->OpenSelectStage();
        RunFrames(2);
        return UI_Manager::GetInstance()->GetWindow<UI_SelectStage>("UI_SelectStage");
    }
    int refreshes = 0;
    void CountRefreshes() {
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            probe_.get(), [this](const std::string&) { ++refreshes; }, RefreshGroups::kRefreshStageIndex);
    }
    void SetUp() override {
        ScreensTest::SetUp();
        probe_ = engine::GameObject::Create("Probe");
    }
    engine::Ref<engine::GameObject> probe_;
    // The packaged stages and the coming one, each an entry with its model.
    int Entries() { return static_cast<int>(Model().GetShowStageData().size()); }
};

// A fully played stage opens the next one at wave 0, on the first menu entry as after a battle (lowering the wave
// would take back a played wave).
TEST_F(StageSelectTest, AFullyPlayedStageAdvancesOnEveryEntry) {
    for (bool firstEntry : {true, false}) {
        Model().mAchieveStage_ = 1;
        Model().mAchieveWave_ = Model().GetStageData(1)->mWaveCount_;
        gm->mFirstGoToMainMenuTag = firstEntry;
        EXPECT_TRUE(StageSAComponent::RepairProgress(*gm));
        EXPECT_EQ(Model().mAchieveStage_, 2);
        EXPECT_EQ(Model().mAchieveWave_, 0);
        EXPECT_FALSE(StageSAComponent::RepairProgress(*gm));
    }
}

// The packaged carousel lists the stages and the coming one, loads every model, and shows the current stage.
TEST_F(StageSelectTest, CarouselShowsTheCurrentStageAndItsProgress) {
    Model().mAchieveStage_ = 1;
    Model().mAchieveWave_ = 2;
    gm->SetCurrentStageIndex(1);
    StageSAComponent* c = Carousel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<int>(c->mShowDataList_.size()), Entries());
    EXPECT_TRUE(c->IsOpenHard);
    ASSERT_TRUE(RunUntil([&] { return c->asyncCount == Entries(); }, 60));
    c->Redraw();
    EXPECT_EQ(c->Text_TMP_StageComplete->text(), "2/" + std::to_string(Model().GetStageData(1)->mWaveCount_));
    EXPECT_TRUE(c->Icon_StageSimple->gameObject()->activeSelf());
    EXPECT_FALSE(c->Icon_StageHard->gameObject()->activeSelf());
    for (std::size_t i = 0; i < c->mModelList_.size(); ++i)
        if (c->mModelList_[i]) {
            EXPECT_EQ(c->mModelList_[i]->activeSelf(), i == 1) << i;
        }
    // A current index outside the real stages falls back to stage 0.
    gm->mCurrentStageIndex_ = 40;
    c->Redraw();
    EXPECT_EQ(gm->mCurrentStageIndex_, 0);
}

// The strip: earlier, current, later and coming entries; select makes the centred stage current, back keeps it,
// and both fire RefreshGroups::kRefreshStageIndex.
TEST_F(StageSelectTest, StripEntriesAndTheirButtons) {
    Model().mAchieveStage_ = 1;
    Model().mAchieveWave_ = 2;
    gm->SetCurrentStageIndex(1);
    UI_SelectStage* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->mCurIndex, 1);
    const auto shown = [](const auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(*c)>, engine::GameObject>)
            return c && c->activeSelf();
        else
            return c && c->gameObject()->activeSelf();
    };
    struct Case {
        int index;
        std::string progress;
        bool select, unlocked, rewards, newDifficulty;
    };
    const int waves0 = Model().GetStageData(0)->mWaveCount_;
    const int waves1 = Model().GetStageData(1)->mWaveCount_;
    const int waves2 = Model().GetStageData(2)->mWaveCount_;
    for (const Case& c :
         std::vector<Case>{{0, std::to_string(waves0) + "/" + std::to_string(waves0), true, true, false, false},
                           {1, "2/" + std::to_string(waves1), true, false, true, false},
                           {2, "0/" + std::to_string(waves2), false, false, true, false},
                           {Entries() - 1, "", false, false, false, false}}) {
        strip->mCurIndex = c.index;
        strip->RefreshInfo();
        if (!c.progress.empty()) {
            EXPECT_NE(strip->Text_TMP_StageComplete->text().find(c.progress), std::string::npos) << c.index;
        }
        EXPECT_EQ(shown(strip->Btn_Select), c.select) << c.index;
        EXPECT_EQ(shown(strip->Text_TMP_StageComplete), c.select) << c.index;
        EXPECT_EQ(shown(strip->Text_Unlocked), c.unlocked) << c.index;
        EXPECT_EQ(shown(strip->FirstReward_List), c.rewards) << c.index;
        // The coming entry is hell: no new-difficulty text, and no difficulty icon.
        EXPECT_EQ(shown(strip->Text_Stage_NewDifficulty), c.newDifficulty) << c.index;
    }
    EXPECT_FALSE(shown(strip->Icon_StageHell));
    // Stage 3 unlocks a weapon: the equipment frame shows, the blank backdrop does not.
    strip->mCurIndex = 3;
    Model().mAchieveStage_ = 3;
    strip->RefreshInfo();
    EXPECT_TRUE(strip->mStageEquip != nullptr);
    EXPECT_TRUE(shown(strip->Background1));
    EXPECT_FALSE(shown(strip->Background2));
    Model().mAchieveStage_ = 1;

    CountRefreshes();
    strip->mCurIndex = 0;
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_SelectStage"));
    EXPECT_EQ(gm->mCurrentStageIndex_, 1);
    EXPECT_EQ(refreshes, 1);

    strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    strip->mCurIndex = 0;
    strip->Btn_Select->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_SelectStage"));
    EXPECT_EQ(gm->mCurrentStageIndex_, 0);
    EXPECT_EQ(refreshes, 2);
}

// Each frame the container follows the content and each model shrinks with its distance from the centre.
TEST_F(StageSelectTest, ModelsFollowTheStrip) {
    StageSAComponent* c = Carousel();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(RunUntil([&] { return c->asyncCount == Entries(); }, 60));
    UI_SelectStage* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    TListView* list = strip->Stage_ItemList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), Entries());
    ASSERT_TRUE(strip->mModelList_[0]) << "the packaged stage models load";
    EXPECT_FLOAT_EQ(strip->mItemHalfWidth, 360);
    strip->PlaceModels();
    engine::RectTransform* content = list->content();
    const float x = content->localPosition().x;
    EXPECT_NEAR(c->mAllStageModelObj_->transform()->localPosition().x, (x + 360) * (5.5f / 720) - 100, 1e-3);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* m = strip->mModelList_[static_cast<std::size_t>(i)].get();
        if (!m) continue;
        const float t = std::min(
            1.0f, std::abs(content->anchoredPosition().x + list->GetItem(i)->anchoredPosition().x - 360) / 360);
        EXPECT_NEAR(m->transform()->localScale().x, 0.93f + (0.7f - 0.93f) * t, 1e-4) << i;
    }
}

}  // namespace
}  // namespace game
