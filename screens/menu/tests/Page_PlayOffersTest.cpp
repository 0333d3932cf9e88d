/*
 * Checks which offer and event buttons the play page shows, how their countdowns end, and which
 * windows it opens by itself. A test first sets the state in `gm` and the model, then makes the
 * page, and drives it by running time, clicking buttons or firing refresh groups. Start and end
 * times are set relative to the server clock, so a test can place itself just before or after a
 * limit. Tests that loop over cases destroy the page at the end of each round, but `gm` and the
 * model carry over, so whatever a round changes there must be set again.
 */
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneType.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/StageData.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/tests/PlayPageFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr std::uint64_t kHourMs = 3'600'000;

// The play page's offer and event buttons and its automatic pop-ups.
class Page_PlayOffersTest : public testsupport::PlayPageFixture {
protected:
    // Whole seconds, the unit of the supply timers and of the dynamic offers. The holiday, lottery
    // and login records take milliseconds from `NowMs`; mixing the two would put a time off by a
    // factor of 1000.
    std::int64_t Now() const { return static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)); }
    std::uint64_t NowMs() const { return ServerClock::GetTimeStamp(true); }
    // Counts the recorded calls that begin with the given name. `rfind` with position 0 can match
    // only at the start, so an entry may carry more text after the name and still count.
    int Count(const std::string& saver) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
    // The plane must already have a record in the model; this only flips its owned tag. A failed
    // `ASSERT_TRUE` leaves this helper but not the calling test, which goes on with the tag
    // unchanged.
    void Own(PlaneType plane, bool owned = true) {
        auto& planes = Model().mAllPlaneDataDic_;
        const auto it = planes.find(static_cast<int>(plane));
        ASSERT_TRUE(it != planes.end() && it->second) << static_cast<int>(plane);
        it->second->mGotTag_ = owned;
    }
    // Creates the payment record on first use and afterwards returns the same object, so parts set
    // through several calls add up, and a pointer taken from it still edits what the model holds.
    PaymentKAC& Payments() {
        if (!Model().mPaymentKAC_) Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
        return *Model().mPaymentKAC_;
    }
    // An event record that started an hour ago and ends in an hour.
    template <class Record>
    std::shared_ptr<Record> Running() const {
        auto record = std::make_shared<Record>();
        record->set_starttime(NowMs() - kHourMs);
        record->set_endtime(NowMs() + kHourMs);
        return record;
    }
    static void Close(const std::string& window) { UI_Manager::GetInstance()->RemoveWindowByName(window, true, 0); }
    static bool Toast() {
        return UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_Tips_Common", "TopMost") != nullptr;
    }
};

// ---- buttons ----

TEST_F(Page_PlayOffersTest, ASupplyOfferCountsDownThirtyMinutesAndEndsInTheController) {
    // `start` puts an offer into `gm` with the given start time, `ended` tells whether the
    // controller has put it back to its idle state, and `saver` is the save call expected at that
    // moment.
    struct Case {
        const char* name;
        std::function<void(GameManager&, std::int64_t)> start;
        std::function<bool(const GameManager&)> ended;
        const char* saver;
    };
    // The idle value differs between offers: the plane gift goes back to type 6, the others to 0.
    // The first offer must also drop its list of equipment.
    const Case cases[] = {
        {"Btn_YouNeed",
         [](GameManager& g, std::int64_t t) {
             g.mEquipSupplyType_ = 1;
             g.mEquipSupplyTime_ = t;
             g.mSupplyEquipments_ = {{3, 1}};
         },
         [](const GameManager& g) { return g.mEquipSupplyType_ == 0 && g.mSupplyEquipments_.empty(); },
         "SaveSupplyInfo"},
        {"Btn_Material_Equip",
         [](GameManager& g, std::int64_t t) {
             g.mEquipMTSupplyType_ = 2;
             g.mEquipMTSupplyTime_ = t;
         },
         [](const GameManager& g) { return g.mEquipMTSupplyType_ == 0; }, "SaveSupplyInfo"},
        {"Btn_Material_Plane",
         [](GameManager& g, std::int64_t t) {
             g.mPlaneGiftType_ = 1;
             g.mPlaneSupplyTime_ = t;
         },
         [](const GameManager& g) { return g.mPlaneGiftType_ == 6; }, "SaveOtherInfo"},
        {"Btn_ComeBack",
         [](GameManager& g, std::int64_t t) {
             g.mComeBackSupplyTag_ = 3;
             g.mComeBackSupplyTime_ = t;
         },
         [](const GameManager& g) { return g.mComeBackSupplyTag_ == 0; }, "SaveSupplyInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An offer lasts 1800 seconds. Started 1799 seconds ago it has one second left, hence
        // "00:01", and the 1.2 seconds run below carry it past the end.
        c.start(*gm, Now() - 1799);
        Page_PlaySAComponent* page = MakePage();
        ASSERT_NE(page, nullptr);
        engine::GameObject* button = nullptr;
        // The four buttons are separate members of the page, so the one for this row is found by
        // the name of its object.
        for (auto* b : {page->Btn_YouNeed.get(), page->Btn_Material_Equip.get(), page->Btn_Material_Plane.get(),
                        page->Btn_ComeBack.get()})
            if (b && b->gameObject()->name() == c.name) button = b->gameObject();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->activeSelf());
        // The countdown is read from the button's first child, so the order of children in the
        // layout matters here.
        engine::Text* text = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "00:01");
        // Drops the calls recorded while the page was being made, so the count below is of the
        // expiry alone and proves that it saves once.
        calls.clear();
        RunSeconds(1.2);
        EXPECT_FALSE(button->activeSelf());
        EXPECT_TRUE(c.ended(*gm));
        EXPECT_EQ(Count(c.saver), 1);
        // The page goes before the next offer starts, so it cannot react to the state of the
        // following row.
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayOffersTest, TheSpringFestivalOpensForADayAfterItsEndAndIsThenForgotten) {
    Model().mAchieveStage_ = 1;
    auto festival = std::make_shared<SpringFestival>();
    festival->set_starttime(NowMs() - 72 * kHourMs);
    // Ended 12 hours ago, which is inside the extra day, so the button still shows and still opens
    // the window.
    festival->set_endtime(NowMs() - 12 * kHourMs);
    Model().mSpringFestivalData = festival;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Btn_Holiday_ChineseNewYear);
    EXPECT_TRUE(Shown(page->Btn_Holiday_ChineseNewYear)) << "past its end the button stays";
    page->Btn_Holiday_ChineseNewYear->onClick().Invoke();
    EXPECT_TRUE(Window("UI_Holiday_ChineseNewYear"));
    Close("UI_Holiday_ChineseNewYear");
    // The model holds this same record through the shared pointer, so the page can see the new end
    // without being made again. At 25 hours the extra day is over, and the click itself is what
    // finds this out.
    festival->set_endtime(NowMs() - 25 * kHourMs);
    page->Btn_Holiday_ChineseNewYear->onClick().Invoke();
    EXPECT_FALSE(Window("UI_Holiday_ChineseNewYear"));
    EXPECT_FALSE(Shown(page->Btn_Holiday_ChineseNewYear));
    // The page lets go of its own pointer as well, so hiding the button is not the only effect.
    EXPECT_EQ(page->mSpringFestivalData, nullptr);
}

TEST_F(Page_PlayOffersTest, ChristmasBeforeItsStartShowsTheTipAndCountsDownEachSecondInTheLastMinutes) {
    Model().mAchieveStage_ = 1;
    auto christmas = std::make_shared<Christmas>();
    // Three seconds ahead: the page starts in its countdown state, and the start can still be
    // reached within the test.
    christmas->set_starttime(NowMs() + 3000);
    christmas->set_endtime(NowMs() + 48 * kHourMs);
    Model().mChristmasData = christmas;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Btn_Holiday_Christmas && page->Text_EndTime_Holiday_Christmas);
    EXPECT_TRUE(Shown(page->Btn_Holiday_Christmas));
    EXPECT_TRUE(Shown(page->Text_EndTime_Holiday_Christmas));
    EXPECT_FALSE(Shown(page->Text_Christmas));
    EXPECT_FLOAT_EQ(page->mChristmasUpdateIntervalTag_, 1.0f) << "under two minutes: every second";
    // Before the start a click gives only the tip and must not open the window.
    page->Btn_Holiday_Christmas->onClick().Invoke();
    EXPECT_TRUE(Toast());
    EXPECT_FALSE(Window("UI_Holiday_Christmas"));
    // Runs until the page itself ends the countdown, with 400 as the limit. Then the countdown
    // label gives way to the normal one.
    ASSERT_TRUE(RunUntil([&] { return !page->mChristmasUpdateTag; }, 400));
    EXPECT_FALSE(Shown(page->Text_EndTime_Holiday_Christmas));
    EXPECT_TRUE(Shown(page->Text_Christmas));
}

TEST_F(Page_PlayOffersTest, ABrokenEventRecordHidesItsButtonWithOneLine) {
    Model().mAchieveStage_ = 3;
    auto christmas = std::make_shared<Christmas>();
    // The end lies an hour before the start, so the record describes no valid period at all.
    christmas->set_starttime(NowMs());
    christmas->set_endtime(NowMs() - kHourMs);
    Model().mChristmasData = christmas;
    // Capturing starts before the page is made, because the message is logged while the page sets
    // up its buttons.
    engine::LogCapture log;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->Btn_Holiday_Christmas));
    EXPECT_TRUE(log.Contains("Christmas: EndTime is before StartTime"));
}

TEST_F(Page_PlayOffersTest, TheFirstPurchaseButtonShowsFromStageOneAndItsBadgeFromStageTwoUntilTapped) {
    // The button also depends on this tag; the next test switches it off to make the button
    // disappear.
    gm->mEquipMenuOpenTag_ = true;
    Payments().mutable_specialgift()->set_planeindexes(2);
    Own(PlaneType::PlaneComet, false);
    // Stage 0 shows nothing, stage 1 the button alone, stage 2 the button with its badge.
    for (const int stage : {0, 1, 2}) {
        SCOPED_TRACE(stage);
        Model().mAchieveStage_ = stage;
        Page_PlaySAComponent* page = MakePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(page->Btn_FirstPayment), stage > 0);
        EXPECT_EQ(Shown(page->Mark_Hint_First_Payment), stage > 1);
        // The tap belongs to the last round because it sets a flag in `gm`, which outlives the
        // page and records that the gift has been looked at.
        if (stage == 2) {
            page->Btn_FirstPayment->onClick().Invoke();
            EXPECT_TRUE(Window("UI_OfferGift_SpecialGift_Comet"));
            EXPECT_FALSE(Shown(page->Mark_Hint_First_Payment));
            EXPECT_TRUE(gm->mIsShowFirstPaymanetGift_);
        }
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayOffersTest, OnlyTheSpecialGiftsPurchasesCheckTheFirstPurchaseButtonAgain) {
    gm->mEquipMenuOpenTag_ = true;
    Payments().mutable_specialgift()->set_planeindexes(2);
    Own(PlaneType::PlaneComet, false);
    Model().mAchieveStage_ = 1;
    struct Case {
        const char* payload;
        bool rechecks;
    };
    // 27 and 29 lie right beside the accepted numbers, so a check by range would fail here. "x25"
    // shows that the number must not merely occur somewhere in the payload, and the empty payload
    // must be accepted without effect.
    for (const Case c : {Case{"25", true}, Case{"26", true}, Case{"28", true}, Case{"27", false}, Case{"29", false},
                         Case{"x25", false}, Case{"", false}}) {
        SCOPED_TRACE(c.payload);
        Page_PlaySAComponent* page = MakePage();
        ASSERT_TRUE(Shown(page->Btn_FirstPayment));
        // Closing the menu tag changes nothing on the page by itself. If the button is gone after
        // the payload, the page has checked again; if it is still there, the payload was ignored.
        gm->mEquipMenuOpenTag_ = false;
        Fire(RefreshGroups::kPaymentResultWithPayload, c.payload);
        EXPECT_EQ(Shown(page->Btn_FirstPayment), !c.rechecks);
        // Opened again so that the next round's page starts with its button shown, which the
        // assertion at the top of the loop requires.
        gm->mEquipMenuOpenTag_ = true;
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayOffersTest, TheFighterPackShowsUntilAllThreePlanesAreOwned) {
    gm->mIsTutorialPlaneDialogPoped = true;
    Own(PlaneType::PlaneGrey);
    Own(PlaneType::PlaneDarkblade);
    // Two planes owned and one missing is the last state in which the pack is still offered. The
    // super value button must stay hidden meanwhile.
    Own(PlaneType::PlaneLightWing, false);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Btn_FighterPack));
    EXPECT_FALSE(Shown(page->Btn_SuperValue));
    Own(PlaneType::PlaneLightWing);
    // Owning the plane changes only the model; the page drops the button when this refresh reaches
    // it.
    Fire(RefreshGroups::kRefreshFighterPackAndSuperValuePack);
    EXPECT_FALSE(Shown(page->Btn_FighterPack));
}

TEST_F(Page_PlayOffersTest, HolidayCountersOfTheWrongLengthAreResetAndSavedBeforeTheBadge) {
    Model().mAchieveStage_ = 2;
    Model().mChristmasData = Running<Christmas>();
    // Two counters where the page expects three. The list is not filled up but replaced, so the 3
    // and the 2 are lost and the result is three zeros.
    gm->mChristmasExchangeTimes_ = {3, 2};
    Model().AddItemToStorage(ItemType::eChristmasStocking, 5, false);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(gm->mChristmasExchangeTimes_, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Count("SaveChristmasData"), 1);
    EXPECT_TRUE(Shown(page->Mark_Hint_Christmas)) << "5 stockings buy the first row";
    // The list now has the right length, so the check must leave it alone, and the number of saves
    // stays at one. With 5 stockings the first row could be paid for, but its counter of 3 has
    // used it up.
    gm->mChristmasExchangeTimes_ = {3, 0, 0};
    EXPECT_FALSE(page->CheckChristmasMark()) << "the first row's limit is reached, the others cost more";
    EXPECT_EQ(Count("SaveChristmasData"), 1);
}

TEST_F(Page_PlayOffersTest, TheTimingLoginStatusIsPolledEvery120FramesAndAfterTheDailyReset) {
    // Both pointers lead into the payment record that the model holds, so changing `night` later
    // in the test changes what the page polls.
    KAC* noon = Payments().mutable_timinglogin1();
    KAC* night = Payments().mutable_timinglogin2();
    noon->set_starttime(NowMs() - kHourMs);
    noon->set_endtime(NowMs() + kHourMs);
    // The second period is still five hours away, so only the first one can raise the mark at the
    // start.
    night->set_starttime(NowMs() + 5 * kHourMs);
    night->set_endtime(NowMs() + 6 * kHourMs);
    int refreshes = 0;
    engine::GameObject* listener = engine::GameObject::Create("listener");
    // Registered before the page exists, so that the very first refresh is counted too.
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        listener, [&](const std::string&) { ++refreshes; }, RefreshGroups::kRefreshTimingLogin);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    // The limit of 121 is one frame more than the poll interval of 120, so the first poll must
    // fall inside it.
    ASSERT_TRUE(RunUntil([&] { return refreshes > 0; }, 121)) << "the first poll";
    EXPECT_TRUE(gm->IsShowTimingLoginMark);
    EXPECT_TRUE(Shown(page->Mark_Hint_TimingLogin));
    // Long enough for two more polls. Both find the same status, and a refresh is sent only when
    // the status changes.
    RunFrames(240);
    EXPECT_EQ(refreshes, 1) << "nothing changed";
    // Opening the second period changes the status, but the next regular poll could be up to 120
    // frames away. The daily reset makes the page poll again at once, so a single frame is enough.
    night->set_starttime(NowMs() - kHourMs);
    Fire(RefreshGroups::kResetDailyInfo);
    RunFrames(1);
    EXPECT_EQ(refreshes, 2);
    // The callback refers to the local counter, so its owner is destroyed while the counter still
    // exists.
    engine::Object::DestroyImmediate(listener);
}

TEST_F(Page_PlayOffersTest, TheOfferPictureIsTheDownloadedFileOfItsAddressAndOnlyHttpsIsFetched) {
    Model().mAchieveStage_ = 2;
    Model().InitChargePointInfos();
    // An offer is shown only if its pay ID is a known store product. 30 is one, and the 999 used
    // at the end is not.
    ASSERT_TRUE(Model().mChargePointInfos_.count(30));
    DynamicOffer offer;
    offer.set_payid(30);
    offer.set_starttime(static_cast<std::uint64_t>(Now() - 60));
    offer.set_endtime(static_cast<std::uint64_t>(Now() + 3600));
    // The last parts of these addresses are "..", nothing, and a name with a query, none of which
    // can be used directly as a file name. The path must end in a name of 32 characters for all
    // three.
    for (const char* url : {"https://cdn.example/offers/..", "https://cdn.example/", "https://cdn.example/a.png?v=2"}) {
        SCOPED_TRACE(url);
        offer.set_imageurl(url);
        // The list holds a copy of the offer. Later changes to the local `offer` do not reach it,
        // so a new list is set after each change.
        Model().mDynamicOfferList = std::make_shared<std::vector<DynamicOffer>>(1, offer);
        const std::string path = GameManager::ActivityImagePath(url);
        EXPECT_EQ(path.substr(path.rfind('/') + 1).size(), 32u) << path;
        engine::Files::CreateDirectory(engine::FileRoot::Persistent, path.substr(0, path.rfind('/')));
        // The picture is put in place before the page is made, so the page finds it on disk and
        // can show the button without a download. The content is no real image, and the button
        // does not depend on that.
        ASSERT_TRUE(engine::Files::WriteAllText(engine::FileRoot::Persistent, path, "png"));
        Page_PlaySAComponent* page = MakePage();
        EXPECT_TRUE(Shown(page->Btn_DynamicOffer));
        engine::Files::Delete(engine::FileRoot::Persistent, path);
        engine::Object::DestroyImmediate(page->gameObject());
    }
    engine::LogCapture log;
    // No file was written for this address and its scheme is not https, so there is nothing to
    // show and nothing is fetched.
    offer.set_imageurl("http://cdn.example/a.png");
    Model().mDynamicOfferList = std::make_shared<std::vector<DynamicOffer>>(1, offer);
    Page_PlaySAComponent* page = MakePage();
    EXPECT_FALSE(Shown(page->Btn_DynamicOffer));
    EXPECT_TRUE(log.Contains("only https pictures are fetched"));
    offer.set_payid(999);
    Model().mDynamicOfferList = std::make_shared<std::vector<DynamicOffer>>(1, offer);
    // The same page reads the new list through this refresh. The address is still the http one,
    // but the message now concerns the pay ID.
    Fire(RefreshGroups::kCheckDynamicOffers);
    EXPECT_FALSE(Shown(page->Btn_DynamicOffer));
    EXPECT_TRUE(log.Contains("PayID 999 is no store product"));
}

// ---- pop-ups ----

TEST_F(Page_PlayOffersTest, TheComeBackOfferFollowsTheResumeOfferWhileTheOthersWait) {
    gm->mFirstGoToMainMenuTag = true;
    // Marks a battle as unfinished, which makes the page offer to resume it before other pop-ups.
    gm->mInBattleTag_ = true;
    gm->mPlayerHp_ = -10000;
    gm->mIsPayPlayer_ = true;
    gm->mComeBackStateNum_ = 0;
    gm->mComeBackTag_ = true;
    // The daily gift is allowed and has not popped up yet, so if it stays away below, the resume
    // offer is the reason.
    gm->mCanPopDailyGiftTag_ = true;
    gm->mAutoPopDailyGiftTag_ = false;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->Btn_GiftShop));
    ASSERT_TRUE(RunUntil([&] { return Window("UI_ResumeGame"); }, 30));
    EXPECT_FALSE(Window("UI_LoyaltyCard"));
    // The come-back offer runs on a delay. It must still be absent 1.1 seconds after the resume
    // window was seen and be there after 1.7.
    RunSeconds(1.1);
    EXPECT_FALSE(Window("UI_LoyaltyCard"));
    RunSeconds(0.6);
    EXPECT_TRUE(Window("UI_LoyaltyCard"));
    // Opening the offer moves the come-back step from 0 to 1, so the next one in the sequence will
    // be a different window.
    EXPECT_EQ(gm->mComeBackStateNum_, 1);
    EXPECT_FALSE(Window("UI_OfferGift_Shop")) << "the resume offer holds the daily gift back";
    // The flag stays false, so the gift is held back and not used up.
    EXPECT_FALSE(gm->mAutoPopDailyGiftTag_);
}

TEST_F(Page_PlayOffersTest, ComeBackOffersFollowPaymentStepAndProgress) {
    gm->mFirstGoToMainMenuTag = true;
    // Long enough that the waves below are progress inside it (the stage carousel opens the next stage of a
    // fully played one).
    Model().GetStageData(2)->mWaveCount_ = 100;
    struct Case {
        bool payer;
        int step, stage, wave;
        const char* window;
        int supplyTag;
    };
    // The window depends on whether the player has paid, on the step and on the progress. Only the
    // first row also starts a timed supply, so its tag becomes 2 while the others stay at 0.
    for (const Case c :
         {Case{true, 2, 1, 0, "UI_OfferGift_LegendReappear", 2}, Case{false, 2, 2, 49, "UI_ComeBack_Fighter", 0},
          Case{false, 0, 2, 50, "UI_ComeBack_ChestKey", 0}}) {
        SCOPED_TRACE(c.window);
        gm->mIsPayPlayer_ = c.payer;
        gm->mComeBackStateNum_ = c.step;
        // The round before has moved the step on and may have left a supply tag in `gm`, so these
        // fields are set again before the page is made.
        gm->mComeBackTag_ = true;
        gm->mComeBackSupplyTag_ = 0;
        Model().mAchieveStage_ = c.stage;
        Model().mAchieveWave_ = c.wave;
        Own(PlaneType::PlaneDarkblade);
        Own(PlaneType::PlaneGrey);
        Own(PlaneType::PlaneGold, false);
        Page_PlaySAComponent* page = MakePage();
        ASSERT_NE(page, nullptr);
        RunSeconds(1.7);
        EXPECT_TRUE(Window(c.window));
        EXPECT_EQ(gm->mComeBackStateNum_, c.step + 1);
        EXPECT_EQ(gm->mComeBackSupplyTag_, c.supplyTag);
        // A started supply also has its button on the page. The countdown begins at thirty
        // minutes, so after about a second it must read 29 minutes and some seconds.
        if (c.supplyTag) {
            RunSeconds(1.1);
            EXPECT_TRUE(Shown(page->Btn_ComeBack));
            EXPECT_EQ(page->Text_EndTime_ComeBack->text().substr(0, 3), "29:");
        }
        Close(c.window);
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayOffersTest, TheEpicLotteryIsOfferedAgainByACheckDuringTheFirstVisit) {
    gm->mFirstGoToMainMenuTag = true;
    Model().mAchieveStage_ = 2;
    Model().mEpicLotto = Running<EpicLotto>();
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    RunSeconds(1.7);
    EXPECT_TRUE(Window("UI_OfferGift_LootEpic"));
    Close("UI_OfferGift_LootEpic");
    // Lets the page go through frames with the window closed before it is asked to check again.
    RunFrames(2);
    Fire(RefreshGroups::kCheckOpen);
    // The check starts the delay afresh: nothing after 1.0 second, the window after 1.7, just as
    // on the first opening.
    RunSeconds(1.0);
    EXPECT_FALSE(Window("UI_OfferGift_LootEpic"));
    RunSeconds(0.7);
    EXPECT_TRUE(Window("UI_OfferGift_LootEpic"));
}

TEST_F(Page_PlayOffersTest, DuePopUpsComeOneAtATimeAndAnItemsWindowDropsTheDailyGift) {
    gm->mFirstGoToMainMenuTag = true;
    Model().mAchieveStage_ = 2;
    Model().mEpicLotto = Running<EpicLotto>();
    Model().mChristmasData = Running<Christmas>();
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    RunSeconds(1.7);
    // Both calls give a bool, so being unequal means that one window is open and the other is not.
    // Which one comes first is left open, and the two names are worked out from what is seen.
    EXPECT_NE(Window("UI_OfferGift_LootEpic"), Window("UI_Holiday_Christmas")) << "exactly one";
    const std::string first = Window("UI_OfferGift_LootEpic") ? "UI_OfferGift_LootEpic" : "UI_Holiday_Christmas";
    const std::string second = first == "UI_Holiday_Christmas" ? "UI_OfferGift_LootEpic" : "UI_Holiday_Christmas";
    // The second pop-up is due as well but has to wait for as long as the first stays open.
    RunSeconds(1);
    EXPECT_FALSE(Window(second));
    Close(first);
    // Half a second is enough here. The waiting pop-up follows soon after the first closes and
    // does not go through the 1.7 seconds again.
    RunSeconds(0.5);
    EXPECT_TRUE(Window(second));
    Close(second);
    engine::Object::DestroyImmediate(page->gameObject());

    gm->mCanPopDailyGiftTag_ = true;
    gm->mAutoPopDailyGiftTag_ = false;
    // Both events are removed so that the daily gift is the only one of these pop-ups still due
    // for the new page.
    Model().mEpicLotto = nullptr;
    Model().mChristmasData = nullptr;
    page = MakePage();
    ASSERT_TRUE(Shown(page->Btn_GiftShop));
    // Opened before any time has run, so this window is already there when the gift's turn comes.
    // The gift is then dropped, and its flag stays false.
    UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_WindowBase>("UI_GotItem", "PopUp",
                                                                       UI_Manager::UIAddType::eSuperposition);
    RunSeconds(2);
    EXPECT_FALSE(Window("UI_OfferGift_Shop"));
    EXPECT_FALSE(gm->mAutoPopDailyGiftTag_);
}

TEST_F(Page_PlayOffersTest, TheSignInWindowsTutorialWaitsForAnEmptyScreen) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another window open" : "alone");
        // The first round sets this tag, and with it still set the sign-in window would not open
        // in the second round.
        gm->mAutoPopToSignTag_ = false;
        gm->mSignBitNum = 0;  // today not signed: the page shows the sign-in button and its mark
        gm->mTalentTimeCollectTeachTag_ = false;
        gm->mNotCallForceTudor_ = false;
        Model().mTalentUpgradeData.mNextLv_ = 1;
        // A cost of 0 means that the amount of gold the player has cannot stand in the way of the
        // tutorial.
        Model().mTalentUpgradeData.mCostGold_ = 0;
        Page_PlaySAComponent* page = MakePage();
        ASSERT_TRUE(page && page->Mark_Hint_DailyReward);
        // Shows the mark by hand, so that the call below starts from the same state in both
        // rounds.
        page->Mark_Hint_DailyReward->gameObject()->SetActive(true);
        ASSERT_TRUE(page->AutoPopNewComerSign());
        EXPECT_TRUE(gm->mAutoPopToSignTag_);
        EXPECT_FALSE(page->AutoPopNewComerSign()) << "once a day";
        ASSERT_TRUE(RunUntil([&] { return Window("UI_DailyReward"); }, 30));
        // The other window must be open before the sign-in window closes, because that closing is
        // the moment at which the tutorial may start.
        if (another)
            UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_WindowBase>("UI_Vip", "PopUp",
                                                                               UI_Manager::UIAddType::eSuperposition);
        Close("UI_DailyReward");
        RunFrames(1);
        // With the screen empty the tutorial starts within one frame; with the other window open
        // it does not.
        EXPECT_EQ(UI_TutorManager::GetInstance()->IsTutoring(), !another);
        // The tutorial manager is shared, so a tutorial left running would make the check in the
        // second round meaningless.
        UI_TutorManager::GetInstance()->EndCurrentTutor();
        if (another) Close("UI_Vip");
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayOffersTest, ABlueWeaponThreeDaysOnOpensTheBlueSupplyAtOnce) {
    auto weapon = Model().GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eWeapon);
    ASSERT_NE(weapon, nullptr);
    weapon->mQualityType_ = QualityType::eBlue;
    gm->mEquipSupplyType_ = 0;
    // Three days are 3 × 86,400 = 259,200 seconds, so the weapon has been worn one second longer
    // than that.
    gm->mWeaponEquipedTime_ = Now() - 259'201;
    gm->mPurpleSupplyCheckTime_ = Now();
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Window("UI_OfferGift_YouNeed"));
    EXPECT_EQ(gm->mEquipSupplyType_, 1);
    // The wearing time starts again when the supply opens, so the same three days cannot trigger
    // it twice. The one second of slack covers a clock tick between the two readings.
    EXPECT_GE(gm->mWeaponEquipedTime_, Now() - 1);
    // Asks for at least one save, since setting up the page may save the supply state more than
    // once.
    EXPECT_GE(Count("SaveSupplyInfo"), 1);
}

}  // namespace
}  // namespace game
