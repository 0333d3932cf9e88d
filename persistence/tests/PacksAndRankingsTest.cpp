/*
 * Covers two parts of the server configuration that are merged with local player data: gift packs
 * and ranking lists. For packs, the tests fill the product table, the bought pay ids and the
 * progress, then check which offers remain and how a received configuration is completed or cut
 * down. For rankings, a received list is combined with the player's own best, and the own row, its
 * place and the stored standing are read back. Both parts work on the running data that M()
 * returns, so within a test each call sees what the earlier ones left there.
 */
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "persistence/RefreshBus.h"
#include "persistence/config/GiftPacks.h"
#include "persistence/config/Rankings.h"
#include "persistence/tests/SaveTest.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class PacksAndRankingsTest : public OpenedSaveTest {
protected:
    // A store product of that type, granting 100 gold and 3 of item row 12.
    void Product(int type, int payId) {
        auto info = std::make_shared<ChargePointInfo>();
        info->index = type;
        info->payID = payId;
        auto gold = std::make_shared<ItemData>();
        gold->mDataTypeIndex_ = 0;
        gold->mDataIndex_ = static_cast<int>(ItemType::eGold);
        gold->SetmCount_(100);
        auto item = std::make_shared<ItemData>();
        item->mDataTypeIndex_ = 0;
        item->mDataIndex_ = 12;
        item->SetmCount_(3);
        info->rewards = {gold, item};
        M().mChargePointInfos_[payId] = info;
    }
};

TEST_F(PacksAndRankingsTest, TheFirstSpecialOfferNotBoughtIsBuilt) {
    Product(26, 126);
    Product(28, 128);
    Product(29, 129);
    // Types 26 and 28 count as bought through their pay ids, which leaves 29 as the first free
    // one. The old second offer is set so that the check has to clear it.
    M().mHadPayIdForChapterGift_ = {126, 128};
    M().mSpecialKAC2_ = std::make_shared<KAC>();
    auto kac = std::make_shared<PaymentKAC>();
    GiftPacks::CheckPaymentKAC(kac);
    EXPECT_EQ(M().mSpecialKAC2_, nullptr);
    EXPECT_EQ(M().mSpecialKAC3_, nullptr);
    ASSERT_NE(M().mSpecialKAC4_, nullptr);
    EXPECT_EQ(M().mSpecialKAC4_->payid(), 129u);
    // The gold reward goes into the gold field and only the other item into the goods list, hence
    // one entry there.
    EXPECT_EQ(M().mSpecialKAC4_->gold(), 100u);
    ASSERT_EQ(M().mSpecialKAC4_->goods_size(), 1);
    EXPECT_EQ(M().mSpecialKAC4_->goods(0).itemid(), 12u);
    EXPECT_EQ(M().mSpecialKAC4_->goods(0).count(), 3u);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "CheckPaymentKAC_Refresh"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CheckAndResetTimingloginTimeInfo()"), 1);

    // All three bought: none offered.
    M().mHadPayIdForChapterGift_.insert(129);
    GiftPacks::RefreshSpecialKACs(M());
    EXPECT_EQ(M().mSpecialKAC4_, nullptr);
    EXPECT_TRUE(GiftPacks::IsPayed(M(), 129));
    // With the check switched off every id counts as paid, even 5, which was not bought.
    M().IsCheckPayId = false;
    EXPECT_TRUE(GiftPacks::IsPayed(M(), 5));
}

TEST_F(PacksAndRankingsTest, APaymentConfigurationIsNormalised) {
    gm->mLastGetLoginGitTimestamp = 1'690'000'000'000;
    for (const bool grants : {false, true}) {
        SCOPED_TRACE(grants);
        auto kac = std::make_shared<PaymentKAC>();
        kac->mutable_dailypack1()->set_starttime(1'700'000'000'000);
        // Reading the mutable field is enough to make the login gift present. Without any grant in
        // it the gift has to be removed again.
        if (grants)
            kac->mutable_logingift()->set_gold(1);
        else
            kac->mutable_logingift();
        // The plane index in the message counts from 1, so 4 means the plane held under key 3.
        kac->mutable_specialgift()->set_planeindexes(4);
        M().mAllPlaneDataDic_[3] = std::make_shared<PlayerPlaneData>();
        M().mAllPlaneDataDic_[3]->mGotTag_ = grants;
        GiftPacks::CheckPaymentKAC(kac);
        // A pack with a start but no end lasts one day: 1'700'000'000'000 + 86'400'000 ms. The
        // login gift below ends at the stored login gift time instead.
        EXPECT_EQ(kac->dailypack1().endtime(), 1'700'086'400'000u);
        EXPECT_FALSE(kac->has_dailypack2());
        EXPECT_EQ(kac->has_logingift(), grants);
        if (grants) {
            EXPECT_EQ(kac->logingift().endtime(), 1'690'000'000'000u);
        }
        EXPECT_EQ(kac->has_specialgift(), !grants) << "withdrawn once its plane is owned";
    }
}

TEST_F(PacksAndRankingsTest, GiftsByProgress) {
    struct Case {
        std::size_t sets;
        int stage;
        int daily;  // -1: none
        int normal, small;
    };
    // With four sets the daily gift moves on at stages 8, 9 and 15 of those tried, while the
    // normal gift is still at 1 in stage 9 and reaches 2 by stage 10. Three sets give no daily
    // gift. Only the list of six has a small gift, three places after the normal one: 2 + 3 = 5.
    const Case cases[] = {
        {4, 2, 0, 0, -1}, {4, 8, 1, 1, -1}, {4, 9, 2, 1, -1}, {4, 15, 3, 2, -1}, {3, 8, -1, 1, -1}, {6, 10, 2, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sets << " sets, stage " << c.stage);
        M().mAchieveStage_ = c.stage;
        M().mDailyGiftsList = std::make_shared<std::vector<DailyGifts>>(c.sets);
        M().mSuperValueGiftsList = std::make_shared<std::vector<KAC>>(c.sets);
        const DailyGifts* daily = GiftPacks::GetDailyGifts(M());
        // The distance from the start of the list turns the returned pointer into an index, with
        // -1 for null.
        EXPECT_EQ(daily ? daily - M().mDailyGiftsList->data() : -1, c.daily);
        const KAC* normal = GiftPacks::GetSuperValueGift(M(), false);
        EXPECT_EQ(normal ? normal - M().mSuperValueGiftsList->data() : -1, c.normal);
        const KAC* small = GiftPacks::GetSuperValueGift(M(), true);
        EXPECT_EQ(small ? small - M().mSuperValueGiftsList->data() : -1, c.small);
    }
}

std::vector<RankingShowData> Better(int n) {
    std::vector<RankingShowData> rows;
    // Scores fall from 1000 in steps of one, so the rows arrive already sorted, best first.
    for (int i = 0; i < n; ++i) rows.emplace_back(0, 1000 - i, "p", "US", "p" + std::to_string(i), 0, 0, 0);
    return rows;
}

TEST_F(PacksAndRankingsTest, TheOwnRowJoinsAReceivedList) {
    M().mExRankDataDic_[1] = GameRunningData::ExRankData(0, 50, 0);
    const std::string me = GameManager::LoginUuid();
    // All twenty scores beat the own best of 50, so the own row is added as number 21. A list that
    // already has 21 rows without the player is kept as it is, and the player counts as unranked.
    auto twenty = Better(20);
    Rankings::CheckRankData(M(), &twenty, 1);
    ASSERT_EQ(Rankings::GetAllRankData(M(), 1)->size(), 21u);
    EXPECT_EQ(Rankings::GetSelfRankData(M(), 1), std::make_pair(std::int64_t{50}, 21));
    EXPECT_TRUE(M().isHaveSelfRank);
    auto more = Better(21);
    Rankings::CheckRankData(M(), &more, 1);
    EXPECT_EQ(Rankings::GetAllRankData(M(), 1)->size(), 21u);
    EXPECT_FALSE(M().isHaveSelfRank);

    // An own row with an old name: replaced at the place of the higher of its score and the local best.
    auto list = Better(3);
    // The own row arrives first although 997 is below 1000, 999 and 998, so it has to move to
    // place 4 and take the current name.
    list.insert(list.begin(), RankingShowData(0, 997, "old name", "US", me, 0, 0, 0));
    Rankings::CheckRankData(M(), &list, 2);
    const auto& merged = *Rankings::GetAllRankData(M(), 2);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(Rankings::GetSelfRankData(M(), 2), std::make_pair(std::int64_t{997}, 4));
    EXPECT_EQ(merged[3].mNameStr_, M().mNameStr_);
    // A null list means nothing was received and keeps the rows already held.
    Rankings::CheckRankData(M(), nullptr, 2);
    EXPECT_EQ(Rankings::GetAllRankData(M(), 2)->size(), 4u);

    // Asking for an unknown board yields a zero score and must not create an entry for it.
    EXPECT_EQ(Rankings::GetExRankData(M(), 9).mHighestScore_.Value(), 0);
    EXPECT_FALSE(M().mExRankDataDic_.contains(9));
}

TEST_F(PacksAndRankingsTest, TheBetterStandingIsKept) {
    using Ex = GameRunningData::ExRankData;
    Rankings::AddSelfRankInfo(M(), Ex(5, 100, 60), 3);
    // At equal scores the shorter time wins, so 50 replaces 60.
    Rankings::AddSelfRankInfo(M(), Ex(4, 100, 50), 3);
    EXPECT_EQ(Rankings::GetSelfRankInfo(M(), 3)->mTime_, 50u);
    // The lower score of 90 does not replace 100, but its rank 2 is newer and is taken over. A
    // refresh goes out for this call as well, which makes three.
    Rankings::AddSelfRankInfo(M(), Ex(2, 90, 10), 3);
    const auto* held = Rankings::GetSelfRankInfo(M(), 3);
    EXPECT_EQ(held->mHighestScore_.Value(), 100);
    EXPECT_EQ(held->mRank_, 2);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "RefreshRank"), 3);
}

}  // namespace
}  // namespace game
