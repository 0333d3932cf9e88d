// The packaged main road with the offers on top: in the menu the road ends in, with a store that answers every
// purchase, the special gift is bought (the second one is offered next), custom row 0 is picked and bought and
// row 1 picked, and the first cumulative-spending tier, reached by those purchases, is claimed; a second process
// start finds the chain, the stored picks and the claim the first one left.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboFakeDevice.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/OnlineSettings.h"
#include "online/net/HTTPSendClient.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/CustomGiftSAComponent.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "screens/offers/UI_OfferGift_Custom_Selected.h"
#include "screens/offers/UI_OfferGift_SpecialGift_Comet.h"
#include "screens/offers/UI_OfferGift_TotalPay.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using game::GameManager;
using game::GameRunningData;

struct Offers {
    bool specialBought = false;
    bool secondOffered = false;
    std::map<int, game::NewComerSign> picks;
    std::vector<int> claimed;
    std::int64_t spentCents = 0;
    std::uint64_t hash = 0;  // the pay ids and payloads the test's purchases sent
    testsupport::PinnedFields fields;
};

class OffersRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    static Offers Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                       const std::function<void(GameManager&, Offers&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Offers o;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, o);
            GameRunningData& m = *gm->GetRunningData();
            o.specialBought = m.IsPayedByChargeType(25);
            o.picks = gm->mCustomGiftData_;
            o.claimed = gm->mTotalPayRewardGettedIndexs_;
            o.spentCents = gm->mTotalPayValue_;
        }
        engine::Runtime::Quit();
        return o;
    }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60.0);
}

template <class W>
W* OpenPopUp(const char* name) {
    engine::GameObject* made = game::OpenWindow(name, "PopUp");
    Frames(2);
    return made ? made->GetComponent<W>() : nullptr;
}

TEST_F(OffersRoadTest, TheOffersChainPicksAndClaimsOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Offers& o) {
        GameRunningData& m = *gm.GetRunningData();
        // A store that takes every purchase; its result comes back as the SDK's message would bring it.
        auto store = std::make_shared<engine::FakeSdk>();
        game::NimboFakeDevice::Script(*store);
        engine::Sdk::SetBackend(store);
        game::NimboSdk::Instance().Init();  // the bridge is found now that a device answers
        game::OnlineSettings settings = game::OnlineSettings::Get();
        settings.payloadKey = "0123456789abcdef0123456789abcdef";
        settings.payloadIv = "000102030405060708090a0b0c0d0e0f";
        game::OnlineSettings::Set(settings);
        std::uint64_t h = testsupport::BattleStateHash::Of(&o.fields);
        // The store's answer arrives as the SDK's message, in a later frame.
        const auto answer = [&] {
            const engine::SdkCall* pay = store->LastCall("pay");
            ASSERT_NE(pay, nullptr);
            ASSERT_GE(pay->args.size(), 2u);
            o.fields.Mix(h, "pay id", static_cast<std::uint64_t>(std::get<std::int32_t>(pay->args[0])));
            PaymentItems payload;
            payload.ParseFromString(game::HTTPSendClient::Decrypt(
                game::HTTPSendClient::UnescapeDataString(std::get<std::string>(pay->args[1]))));
            o.fields.Mix(h, "gold", static_cast<std::uint64_t>(payload.gold()));
            o.fields.Mix(h, "diamonds", static_cast<std::uint64_t>(payload.diamond()));
            for (const auto& g : payload.goods()) o.fields.Mix(h, "goods", g.itemid() * 1000ull + g.count());
            for (const auto& e : payload.equipments()) o.fields.Mix(h, "equipment", e.itemid() * 1000ull + e.count());
            store->ClearCalls();
            Frames(3);
        };

        // The special gift of the packaged reply, bought in its window.
        ASSERT_TRUE(m.mPaymentKAC_ && m.mPaymentKAC_->has_specialgift());
        game::UI_OfferGift_SpecialGift_Comet* comet = nullptr;
        game::OpenWindow<game::UI_OfferGift_SpecialGift_Comet>("UI_OfferGift_SpecialGift_Comet", "PopUp",
                                                               [&](game::UI_OfferGift_SpecialGift_Comet& w) {
                                                                   comet = &w;
                                                                   w.InitWithKAC(m.mPaymentKAC_->specialgift(), true);
                                                               });
        Frames(2);
        ASSERT_NE(comet, nullptr);
        comet->Btn_Buy->onClick().Invoke();
        answer();
        const auto second = m.GetChargeInfoByType(26);
        o.secondOffered = second && game::GiftPacks::GetKACByPayId(m, second->payID) != nullptr;

        // Custom row 0: both slots picked in the picker and bought; row 1 picked and kept.
        auto* custom = OpenPopUp<game::UI_OfferGift_Custom>("UI_OfferGift_Custom");
        ASSERT_NE(custom, nullptr);
        ASSERT_EQ(custom->mList.size(), 3u);
        const auto pick = [](game::CustomGiftSAComponent& row, int slot, std::size_t cell) {
            row.OpenPicker(slot);
            Frames(1);
            auto* picker = game::UI_Manager::GetInstance()->GetWindow<game::UI_OfferGift_Custom_Selected>(
                "UI_OfferGift_Custom_Selected", "PopUp");
            ASSERT_NE(picker, nullptr);
            ASSERT_LT(cell, picker->mAllMaskSelect_.size());
            picker->RefreshMaskUIAndSelectUI(picker->mAllMaskSelect_[cell].get());
            picker->Confirm();
            Frames(2);
        };
        for (const int row : {0, 1}) {
            pick(*custom->mList[static_cast<std::size_t>(row)], 0, 1);
            pick(*custom->mList[static_cast<std::size_t>(row)], 1, 1);
        }
        ASSERT_TRUE(custom->mList[0]->Buy());
        answer();

        // The first tier, reached by the two purchases, claimed.
        auto* total = OpenPopUp<game::UI_OfferGift_TotalPay>("UI_OfferGift_TotalPay");
        ASSERT_NE(total, nullptr);
        ASSERT_FALSE(total->mRows.empty());
        EXPECT_TRUE(total->mRows[0]->Claim());
        Frames(100);
        gm.UpLoadUserData(true);
        o.hash = h;
    };
    const Offers first = Boot(true, {}, inMenu);
    EXPECT_TRUE(first.specialBought);
    EXPECT_TRUE(first.secondOffered) << "the second special gift comes next";
    EXPECT_EQ(first.picks.count(0) + first.picks.count(1), 0u) << "row 0's picks went with its purchase";
    EXPECT_EQ(first.picks.count(2) + first.picks.count(3), 2u);
    EXPECT_EQ(first.claimed, std::vector<int>{0});
    EXPECT_GE(first.spentCents, 499);
    EXPECT_EQ(first.fields.Moved("OffersRoad.First", first.hash, 16279570456723829566ull), "");

    const Offers second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_TRUE(second.specialBought);
    EXPECT_EQ(second.picks.size(), first.picks.size());
    for (const auto& [key, pick] : first.picks) {
        ASSERT_EQ(second.picks.count(key), 1u) << key;
        EXPECT_TRUE(game::CustomGiftPicks::Same(second.picks.at(key), pick)) << key;
    }
    EXPECT_EQ(second.claimed, first.claimed);
    EXPECT_EQ(second.spentCents, first.spentCents);
}

}  // namespace
