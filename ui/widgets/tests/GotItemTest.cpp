/*
 * Drives the items-obtained dialog and the lottery ticket window against fake model and controller
 * links whose call logs are then read back. The dialog grants the whole list when InitWithData
 * runs and afterwards only shows it, ten icons to a page, moving on with each press of the close
 * button. The tests therefore check granting right after InitWithData and showing after some
 * frames have run. The ticket tests build on the same fixture and look at which windows are open
 * and which events were tracked.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/UI_GotItem_HaveDesc.h"
#include "ui/widgets/WidgetSupport.h"

#include <gtest/gtest.h>

namespace {

using game::ItemType;
using game::UI_GotItem;
using testsupport::MakeEquip;
using testsupport::MakeItem;

constexpr auto kMaterial = static_cast<ItemType>(30);  // a row of the item table that is no currency
constexpr const char* kPlainWindow = R"({"name": "W", "rect": {}, "components": [{"$type": "Canvas"}]})";

class GotItemTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AddItemIcons();
        AddPackagedWindow("UI_GotItem", "UI/Windows/UI_GotItem");
        AddPackagedWindow("UI_GotItem_HaveDesc", "UI/Windows/UI_GotItem_HaveDesc");
        // These two are bare canvases because the tests ask only whether they are open.
        AddWindow("UI_Task_Popup", kPlainWindow);
        AddWindow("UI_OfferGift_LootEpic", kPlainWindow);
        StartUi();
    }
    UI_GotItem* Open() {
        return ui->CreateAndAddWindowByName<UI_GotItem>("UI_GotItem", "PopUp",
                                                        game::UI_Manager::UIAddType::eSuperposition);
    }
    // Closes the page the way the close button does, after its icons have popped in.
    static void ClosePage(UI_GotItem* dialog) { dialog->Btn_Close->Press(); }
    bool DialogOpen() { return ui->GetWindow<engine::GameObject>("UI_GotItem", "PopUp") != nullptr; }
    // Items and equipment are kept in separate lists, so the icons of a page are the sum of both.
    static int Icons(const UI_GotItem* d) { return static_cast<int>(d->mItemList.size() + d->mEquipList.size()); }
    // Callers pass just the start of a log line, so a count covers whatever item, number and label
    // follow it.
    int Stored(const std::string& prefix) const { return links.model.calls.Count(prefix); }
};

TEST_F(GotItemTest, TwentyThreeGrantsAreStoredWhenTheDialogOpensAndShownAsThreePages) {
    game::BaseItemList list;
    for (int i = 0; i < 20; ++i) list.push_back(MakeItem(kMaterial, i + 1, 100 + i));
    for (int i = 0; i < 3; ++i) list.push_back(MakeEquip(3, i));
    UI_GotItem* dialog = Open();
    dialog->InitWithData(list, true, true, "gem_Task");
    // Checked before a single frame has run: storing belongs to InitWithData, not to the pages
    // shown later.
    EXPECT_EQ(Stored("AddBaseItemToStorage"), 20);
    EXPECT_EQ(Stored("AddEquipmentToStorage"), 3);
    EXPECT_EQ(links.controller.calls.Count("SaveItemData true false"), 1);
    EXPECT_EQ(links.controller.calls.Count("SaveEquipmentData true false"), 1);

    std::vector<int> shown;
    for (int page = 0; page < 3; ++page) {
        // The icons pop in over time, so a page is given two seconds before its icons are counted.
        RunSeconds(2);
        shown.push_back(Icons(dialog));
        ClosePage(dialog);
        RunFrames(1);
    }
    // 23 entries at ten to a page leave 3 for the last one, and the third close finds nothing more
    // to show.
    EXPECT_EQ(shown, (std::vector<int>{10, 10, 3}));
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Stored("AddBaseItemToStorage") + Stored("AddEquipmentToStorage"), 23);  // paging granted nothing more
}

TEST_F(GotItemTest, ADialogClosedOnItsFirstPageHasGrantedEveryPage) {
    game::BaseItemList list;
    // The entries are all alike, yet they are stored one by one: 23 calls, not one call with a
    // sum.
    for (int i = 0; i < 23; ++i) list.push_back(MakeItem(ItemType::eDiamond, 1));
    UI_GotItem* dialog = Open();
    dialog->InitWithData(list, false, true, "");
    RunFrames(2);
    // Takes the window away without its close button, so no page turn gets a chance to run.
    ui->RemoveWindowByObj(dialog->gameObject(), true);
    RunFrames(1);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Stored("AddBaseItemToStorage"), 23);
}

// Twenty is the boundary: it fills two pages exactly, so the second close must end the dialog and
// not bring up an empty third page.
TEST_F(GotItemTest, ExactlyTwentyClosesAfterTheSecondPage) {
    game::BaseItemList list(20, nullptr);
    for (auto& e : list) e = MakeItem(ItemType::eGold, 1);
    UI_GotItem* dialog = Open();
    dialog->InitWithData(list, false, true, "");
    RunFrames(1);
    ClosePage(dialog);
    RunFrames(1);
    EXPECT_TRUE(DialogOpen());
    ClosePage(dialog);
    RunFrames(1);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(GotItemTest, ABundleExpandsIntoEveryPieceAndTheFirstTenAreShown) {
    auto bundle = MakeItem(ItemType::eGold, 1, 40);
    bundle->random = true;
    // i % 7 runs through the quality values 0 to 6 and starts again at the eighth piece, so the
    // ten pieces shown cover all seven.
    for (int i = 0; i < 12; ++i) bundle->bundle.push_back(MakeEquip(3, i, 1, static_cast<game::QualityType>(i % 7)));
    UI_GotItem* dialog = Open();
    dialog->InitWithData(bundle, true, "");
    // Twelve pieces are stored though ten are shown; the last two reach the player without an
    // icon.
    EXPECT_EQ(Stored("AddEquipmentToStorage"), 12);
    RunSeconds(2);
    EXPECT_EQ(static_cast<int>(dialog->mEquipList.size()), 10);
    EXPECT_EQ(dialog->mTempBgParticleList.size(), 10u);  // one highlight per shown piece, red sharing index 4
    ClosePage(dialog);
    RunFrames(1);
    EXPECT_FALSE(DialogOpen());  // the single form never pages
}

// An eExp count is a percentage of the points the current rank needs: 50 of 300 gives 150. That
// converted number, not the 50, has to appear in storage, on the icon and in the collect effect,
// while the 5 of ePower pass through unchanged.
TEST_F(GotItemTest, ExperienceIsStoredShownAndCollectedAsPoints) {
    links.model.curRankUpgradeExp = 300;
    UI_GotItem* dialog = Open();
    dialog->InitWithData({MakeItem(ItemType::eExp, 50), MakeItem(ItemType::ePower, 5)}, true, true, "gem_Mail");
    EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item17 150 false 'gem_Mail'"));
    EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item6 5 false ''"));  // stamina keeps no label
    RunSeconds(1);
    ASSERT_EQ(dialog->mItemList.size(), 2u);
    EXPECT_EQ(dialog->mItemList[0]->mNumTxt->text(), "x150");
    ClosePage(dialog);
    EXPECT_TRUE(links.controller.calls.Has("ShowItemCollectEffect 17 150 true false ''"));
    EXPECT_TRUE(links.controller.calls.Has("ShowItemCollectEffect 6 5 true false ''"));
    // No frame has run since the press, so closing the page switches click response off at once.
    EXPECT_FALSE(links.controller.IsClickResponse());
}

// Gold and diamonds alone cause no item save, but one material in the list is enough for one. With
// storage off nothing is added and the item save is left out too, while the equipment save still
// runs.
TEST_F(GotItemTest, SaveSectionsFollowWhatWasGranted) {
    struct Case {
        game::BaseItemList list;
        bool storage;
        int itemSaves, equipSaves;
    } cases[] = {
        {{MakeItem(ItemType::eGold, 1), MakeItem(ItemType::eDiamond, 1)}, true, 0, 0},
        {{MakeItem(ItemType::eGold, 1), MakeItem(kMaterial, 1)}, true, 1, 0},
        {{MakeEquip(4, 0)}, true, 0, 1},
        {{MakeEquip(4, 0), MakeItem(kMaterial, 1)}, false, 0, 1},
    };
    for (const Case& c : cases) {
        // The counts are per case, so both logs are emptied before the next dialog opens.
        links.controller.calls.Clear();
        links.model.calls.Clear();
        UI_GotItem* dialog = Open();
        dialog->InitWithData(c.list, false, c.storage, "");
        EXPECT_EQ(links.controller.calls.Count("SaveItemData"), c.itemSaves);
        EXPECT_EQ(links.controller.calls.Count("SaveEquipmentData"), c.equipSaves);
        // "Add" is the common start of the item and the equipment call, so one count covers mixed
        // lists.
        EXPECT_EQ(links.model.calls.Count("Add"), c.storage ? static_cast<int>(c.list.size()) : 0);
        ui->RemoveWindowByObj(dialog->gameObject(), true);
        RunFrames(1);
    }
}

TEST_F(GotItemTest, EquipmentScreensAreToldOnEveryCloseOnlyWhenAsked) {
    int told = 0;
    engine::GameObject* listener = Make("Listener");
    ui->RegisterRefreshEvent(
        listener, [&](const std::string&) { ++told; }, "UpdateEquipUI");
    // Fifteen entries make two pages, so each dialog below takes two closes.
    game::BaseItemList list(15, nullptr);
    for (auto& e : list) e = MakeItem(ItemType::eGold, 1);
    UI_GotItem* plain = Open();
    plain->InitWithData(list, false, true, "");
    RunFrames(1);
    ClosePage(plain);
    ClosePage(plain);
    EXPECT_EQ(told, 0);
    RunFrames(1);
    UI_GotItem* asked = Open();
    asked->InitWithData(list, false, true, "");
    // Asked once, after InitWithData, and still in force on the second page: told reaches 2, one
    // for each close.
    asked->RefreshEquipUIWhenExit();
    RunFrames(1);
    ClosePage(asked);
    ClosePage(asked);
    EXPECT_EQ(told, 2);
}

class LottoTicketTest : public GotItemTest {
protected:
    game::UI_GotItem_HaveDesc* OpenTicket() {
        auto* w = ui->CreateAndAddWindowByName<game::UI_GotItem_HaveDesc>("UI_GotItem_HaveDesc", "PopUp",
                                                                          game::UI_Manager::UIAddType::eSuperposition);
        // The record is set before the first frame runs, and after that frame the tests find the
        // ticket already stored.
        w->mData = MakeItem(ItemType::eLottoTicket, 1);
        RunFrames(1);
        return w;
    }
    // This overload hides GotItemTest::Open, so in ticket tests Open takes a window name and
    // answers whether it is open; the dialog opener would need its class name in front.
    bool Open(const char* window) { return ui->GetWindow<engine::GameObject>(window, "PopUp") != nullptr; }
};

TEST_F(LottoTicketTest, TheTicketIsStoredAndGoToUseFollowsTheEventWindow) {
    UseFakeSdk();
    // The clock stands at 5000. An event from 6000 to 9000 has not begun, so the lottery window
    // stays shut; one from 1000 to 9000 is running, so it opens. Without an event the click on it
    // is not even tracked.
    links.controller.nowMs = 5000;
    struct Case {
        std::optional<game::EpicLottoEvent> event;
        bool lottery;
        std::vector<std::string> events;
    } cases[] = {
        {game::EpicLottoEvent{6000, 9000}, false, {"get_daily_4chest", "Epictreasure_click", "join_ticket"}},
        {game::EpicLottoEvent{1000, 9000}, true, {"get_daily_4chest", "Epictreasure_click", "join_ticket"}},
        {std::nullopt, false, {"get_daily_4chest", "join_ticket"}},
    };
    for (const Case& c : cases) {
        sdk->ClearCalls();
        links.model.epicLotto = c.event;
        // Opened first so that the press has a task window to close; the check after it would
        // otherwise hold trivially.
        ASSERT_NE(game::WidgetSupport::OpenPopUpObject("UI_Task_Popup"), nullptr);
        game::UI_GotItem_HaveDesc* ticket = OpenTicket();
        EXPECT_TRUE(links.model.calls.Has("AddBaseItemToStorage item24 1 false 'gem_Task'"));
        EXPECT_EQ(ticket->Text_Desc->text(), "");
        ticket->Btn_GoToUse->Press();
        RunFrames(1);
        EXPECT_FALSE(Open("UI_Task_Popup"));
        EXPECT_FALSE(Open("UI_GotItem_HaveDesc"));
        EXPECT_EQ(Open("UI_OfferGift_LootEpic"), c.lottery);
        EXPECT_EQ(TrackedEvents(), c.events);
        EXPECT_TRUE(links.controller.calls.Has("Sync"));
        // Left open, this window would make the next case, which expects no lottery, fail.
        if (c.lottery) ui->RemoveWindowByName("PopUp", "UI_OfferGift_LootEpic", true);
        RunFrames(1);
    }
}

TEST_F(LottoTicketTest, CancelClosesAndSaysSo) {
    UseFakeSdk();
    OpenTicket()->Btn_Cancel->Press();
    RunFrames(1);
    EXPECT_FALSE(Open("UI_GotItem_HaveDesc"));
    // "get_daily_4chest" comes first here as it does for go-to-use, ahead of the event of the
    // button itself.
    EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{"get_daily_4chest", "close_ticket"}));
}

}  // namespace
