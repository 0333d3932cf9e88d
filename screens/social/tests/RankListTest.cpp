/*
 * Tests the ranking rows and the list that recycles them, using the packaged row templates. A row
 * is instantiated, started by one frame and then filled through InitInfo, either directly or by
 * the callback that RankList runs for a row and its rank. The same row is filled several times
 * over, since recycled rows must lose whatever an earlier entry left on them. The fixture signs in
 * as me-0001, the uuid that marks an entry as the player's own.
 */
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/social/Btn_RankBgSAComponent.h"
#include "screens/social/Btn_RankBg_EndlessSAComponent.h"
#include "screens/social/RankEntryView.h"
#include "screens/social/RankList.h"
#include "tests/support/ScreensTest.h"
#include "ui/widgets/RankShowDataItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace game {

namespace {

class RankListTest : public testsupport::ScreensTest {
protected:
    // The base SetUp comes first, and the uuid is in place before a test fills its first row.
    void SetUp() override {
        ScreensTest::SetUp();
        BackEnd::SetmLoginUuid("me-0001");
    }
    // A row made from its packaged template, started.
    template <class Row>
    Row* MakeRow(const char* path) {
        // A template that can't be loaded, or one without a Row component, gives null, so tests
        // assert the result. The frame lets the new object start before it is filled.
        auto templ = engine::Resources::Load<engine::GameObject>(path);
        if (!templ) return nullptr;
        engine::GameObject* row = engine::Object::Instantiate(templ.get(), nullptr, false);
        RunFrames(1);
        return row ? row->GetComponent<Row>() : nullptr;
    }
    static RankingShowData Entry(int score, const std::string& name, const std::string& uuid, int vip = 0,
                                 std::uint64_t time = 0) {
        return RankingShowData(0, score, name, "US", uuid, vip, time, 0);
    }
};

// The list owns 15 rows for 100 entries and moves them as the view scrolls. After each jump, row k
// must hold rank shift + 1 + k, so mItemList_ stays in rank order whichever rows were reused, and
// each row must show the entry of its rank at that rank's position.
TEST_F(RankListTest, FifteenRowsOverAHundredEntriesEachShowTheirNumbersEntryAfterRandomScrolls) {
    auto* templ = MakeRow<Btn_RankBgSAComponent>("UI/Ranking/Btn_RankBg");
    ASSERT_NE(templ, nullptr);
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    templ->transform()->SetParent(grid->transform(), false);
    std::vector<RankingShowData> entries;
    for (int i = 0; i < 100; ++i)
        entries.push_back(Entry(100000 - i, "P" + std::to_string(i + 1), "u" + std::to_string(i)));
    RankList list;
    list.InitRank(entries, *templ->gameObject(),
                  [](engine::GameObject& row, int rank, const RankingShowData* e, bool first) {
                      if (auto* r = row.GetComponent<Btn_RankBgSAComponent>())
                          r->InitInfo(rank, e, RankBoard::Normal, first);
                  });
    ASSERT_EQ(list.mItemList_.size(), 15u);
    EXPECT_FLOAT_EQ(list.mOriginHeight_, 95.0f * 15);
    const float step = 95.0f;
    const float top = templ->transform()->localPosition().y;
    // A fixed seed repeats the same scrolls on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    // The range goes past both ends on purpose: below 0 for a pull beyond the top, and up to 9500,
    // although the last shift is reached at 85 * 95 = 8075.
    std::uniform_real_distribution<float> pos(-200.0f, 100 * step);
    for (int s = 0; s < 1000; ++s) {
        const float y = pos(rng);
        list.ChangeValue(y);
        // The shift is the number of whole rows scrolled out: y = 200 gives floor(200 / 95) = 2,
        // so the first row has rank 3. It is held between 0 and 85, because 15 rows from rank 86
        // end at entry 100.
        const int shift = std::min(85, std::max(0, static_cast<int>(std::floor(std::max(0.0f, y) / step))));
        for (std::size_t k = 0; k < list.mItemList_.size(); ++k) {
            engine::GameObject& row = *list.mItemList_[k];
            const int rank = RankList::RankOf(row);
            ASSERT_EQ(rank, shift + 1 + static_cast<int>(k)) << "scroll " << s << " at " << y;
            auto* r = row.GetComponent<Btn_RankBgSAComponent>();
            ASSERT_EQ(r->Name_Normal->text(), entries[static_cast<std::size_t>(rank - 1)].mNameStr_);
            ASSERT_EQ(r->Score->text(), std::to_string(entries[static_cast<std::size_t>(rank - 1)].mScore_));
            ASSERT_EQ(r->Rank_Num->text(), std::to_string(rank));
            // Positions depend on the rank and not on the row: rank 3 sits 190 below the top,
            // whichever object shows it.
            ASSERT_FLOAT_EQ(row.transform()->localPosition().y, top - step * static_cast<float>(rank - 1));
        }
    }
}

TEST_F(RankListTest, RowsShowMedalsBadgesTheOwnRowAndBossRushTime) {
    auto* row = MakeRow<Btn_RankBgSAComponent>("UI/Ranking/Btn_RankBg");
    ASSERT_NE(row, nullptr);
    const RankingShowData gold = Entry(900, "Ann", "other", 2, 3725);
    // The medal follows the rank and the name colour follows the entry: this one keeps its gold
    // name at rank 2 further down, while the own entry at rank 1 has the normal name.
    row->InitInfo(1, &gold, RankBoard::Normal, true);
    EXPECT_TRUE(Shown(row->Bg_Rank_1.get()));
    EXPECT_FALSE(Shown(row->Bg_Rank_2.get()));
    EXPECT_TRUE(Shown(row->Name_Gold.get()) && Shown(row->Bg_Avatar_Gold.get()));
    EXPECT_FALSE(Shown(row->Name_Normal.get()) || Shown(row->Name_Silver.get()));
    EXPECT_FALSE(row->mState_.mIsSelf_);

    const RankingShowData plain = Entry(800, "Bob", "other2", 0, 90000);
    // Refilling the same row must switch off the medal and gold name of the previous entry, and
    // the boss-rush type swaps the score for the wave display.
    row->InitInfo(4, &plain, RankBoard::RT_BossRush, false);
    EXPECT_FALSE(Shown(row->Bg_Rank_1.get()) || Shown(row->Bg_Rank_2.get()) || Shown(row->Bg_Rank_3.get()));
    EXPECT_TRUE(Shown(row->Name_Normal.get()));
    EXPECT_FALSE(Shown(row->Name_Gold.get()));
    EXPECT_TRUE(Shown(row->Bg_Wave.get()));
    EXPECT_FALSE(Shown(row->Bg_Score.get()));
    EXPECT_EQ(row->WaveTime->text(), "01:00:00") << "over a day: the time of day";
    row->InitInfo(4, &gold, RankBoard::RT_BossRush, false);
    EXPECT_EQ(row->WaveTime->text(), "01:02:05");

    const RankingShowData self = Entry(700, "Me", "me-0001");
    row->InitInfo(1, &self, RankBoard::Normal, false);
    EXPECT_TRUE(row->mState_.mIsSelf_);
    EXPECT_TRUE(Shown(row->Bg_Rank_1.get()));
    gm->mFbInformation_ = std::make_shared<::FbInformation>();
    gm->mFbInformation_->set_islogin(true);
    gm->mFbInformation_->set_fbname("Social Me");
    // The name is chosen while the row is filled, so signing in shows only after another InitInfo.
    row->InitInfo(1, &self, RankBoard::Normal, false);
    EXPECT_EQ(row->Name_Normal->text(), "Social Me") << "the own row by its social name";
    row->InitInfo(2, &gold, RankBoard::Normal, false);
    EXPECT_EQ(row->Name_Gold->text(), "Ann") << "other rows keep their own names";
    gm->mFbInformation_->set_islogin(false);

    row->InitInfo(7, nullptr, RankBoard::Normal, false);
    EXPECT_EQ(row->Rank_Num->text(), "7") << "no entry: only the number";
}

TEST_F(RankListTest, EndlessRowsDecodeWavesAndTimeFromTheScore) {
    auto* row = MakeRow<Btn_RankBg_EndlessSAComponent>("UI/Ranking/Btn_RankBg_Endless");
    ASSERT_NE(row, nullptr);
    // Read before the first InitInfo, which overwrites the text with the filled-in wave. The row
    // has to keep the format itself, or the second case, filled into the same row, would find no
    // placeholder left.
    const std::string format = row->WaveNum->text();
    struct Case {
        int score;
        int wave;
        const char* time;
    };
    for (const Case& c :
         {Case{12999940, 12, "00:01:00"}, Case{13000000, 13, "00:00:00"}, Case{50999999, 50, "00:00:01"}}) {
        const RankingShowData e = Entry(c.score, "E", "x");
        row->InitInfo(3, &e);
        EXPECT_EQ(row->WaveNum->text(), ScreenControls::FormatOne(format, c.wave)) << c.score;
        EXPECT_EQ(row->WaveTime->text(), c.time) << c.score;
    }
    // From its list cell: rank = index + 1.
    auto* cell = row->GetComponent<RankShowDataItem>();
    ASSERT_NE(cell, nullptr);
    // Here the data comes through the cell on the same object: SetData gives it the list and an
    // index, and RefreshItem makes the row fetch its entry from there.
    auto view = std::make_shared<RankEntryView>();
    view->data = Entry(5000000, "Cell", "y");
    cell->SetData({view}, 0);
    EXPECT_EQ(row->GetIndex(), 0);
    row->RefreshItem();
    EXPECT_EQ(row->Rank_Num->text(), "1");
    EXPECT_EQ(row->Name_Normal->text(), "Cell");
}

}  // namespace
}  // namespace game
