/*
 * Drives the controller's menu tutorials and offers over a real window manager whose registries,
 * windows and tutorial list are written to a temporary resource root. The fixture writes the
 * files, then loads the window manager and the menu scene, and leaves the running data at the
 * first talent upgrade. A test sets flags on the controller and the running data, calls a
 * controller method, runs frames and reads back which tutorial is running or which window exists.
 * Tutorials and windows can outlive a table row, so the loops over cases clear what the row before
 * left.
 */
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "model/GameRunningData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"
#include "tests/support/TestData.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace testsupport {

// The token offer's stand-in: what it was told.
class FakeTokenBuy : public engine::Behaviour, public game::IUI_TokenBuy_Popup {
public:
    // Empty until SetmLastTag is called, so being told false differs from not being told.
    std::optional<bool> lastTag;
    void SetmLastTag(bool v) override { lastTag = v; }
    static void Reflect(engine::TypeBuilder<FakeTokenBuy>&) {}
};

}  // namespace testsupport

ENGINE_REGISTER_TYPE(testsupport::FakeTokenBuy)

namespace {

using game::GameManager;
using game::UI_Manager;
using game::UI_TutorManager;

// Each menu tutorial holds its place for a minute, so the one a pass started is the one running after it.
constexpr const char* kTutorials = R"({"$type": "UI_TutorData", "dataList_": [
  {"Name": "Afk", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 60}]},
  {"Name": "Talent", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 60}]},
  {"Name": "OpenBox", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 60}]},
  {"Name": "Fuse", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 60}]}]})";

// The controller over a window manager with the light-wing pack, the token offer and two plain windows, and the
// tutorials above; the player's first talent upgrade is next and nothing has been taught.
class MenuTutorialsTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        res.Write("VELKData/UI_LayerRegisterData.json", R"({"$type": "UI_LayerRegisterData", "dataList_": [
            {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})");
        std::string windows;
        // Adds one window to the registry text and writes its file. For "A" the registry gets
        // {"registName_": "A", "windowResourcePath_": "Win/A"} and Win/A.json gets a UI_Window;
        // doubled braces are fmt's escape for one. The extra text lands inside the components
        // array after UI_Window, so it must begin with a comma.
        const auto add = [&](const std::string& name, const std::string& extra) {
            if (!windows.empty()) windows += ",";
            windows += fmt::format(R"({{"registName_": "{0}", "windowResourcePath_": "Win/{0}"}})", name);
            res.Write("Win/" + name + ".json", fmt::format(R"({{"name": "{}", "rect": {{}}, "components": [
                {{"$type": "UI_Window", "autoRegister_": false}}{}]}})",
                                                           name, extra));
        };
        for (const char* name : {"UI_OfferGift_FighterPack_Light", "A", "B"}) add(name, "");
        add("UI_TokenBuy_Popup", R"(, {"$type": "FakeTokenBuy"})");
        // The list in windows is complete only after the add calls above, so the registry file is
        // written after them.
        res.Write("VELKData/UI_WindowRegisterData.json",
                  R"({"$type": "UI_WindowRegisterData", "dataList_": [)" + windows + "]}");
        res.Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
        for (const char* file : {"__UI__/TudorLayer.json", "__UI__/TutorMask.json"})
            res.Write(file, testsupport::ReadPackagedText(file));
        res.Write("VELKData/UI_TutorData.json", kTutorials);
        engine::SceneManager::RegisterScene("Scene_MainMenu", [](engine::Scene&) {});
        UI_Manager::OnInitializeLoad();
        engine::SceneManager::LoadScene("Scene_MainMenu");
        RunFrames(1);
        ui = UI_Manager::GetInstance();
        tutor = UI_TutorManager::GetInstance();
        model = gm->GetRunningData();
        model->GetTalentUpgradeData().mNextLv_ = 1;
        model->mAchieveStage_ = 0;
    }
    std::string Running() const {
        const auto* data = tutor->GetCurrentRunningTutorData();
        return data ? data->Name : "";
    }
    void Open(const std::string& name) const {
        ui->CreateAndAddWindowByName<engine::GameObject>(name, "PopUp", UI_Manager::UIAddType::eSuperposition);
    }

    testsupport::TempResRoot res;
    UI_Manager* ui = nullptr;
    UI_TutorManager* tutor = nullptr;
    game::GameRunningData* model = nullptr;
};

TEST_F(MenuTutorialsTest, TheLightWingPackIsOfferedAndTheIdleRewardTutorialFollowsItsClosing) {
    gm->CheckPopBuyTutorialPlane();
    ASSERT_TRUE(RunUntil([&] { return ui->IsWindowExist("UI_OfferGift_FighterPack_Light"); }));
    // While the pack is open the idle reward tutorial must hold back; it starts within three
    // frames of the closing below.
    EXPECT_EQ(Running(), "");
    ui->RemoveWindowByName("UI_OfferGift_FighterPack_Light", true, 0);
    RunFrames(3);
    EXPECT_EQ(Running(), "Afk");
}

TEST_F(MenuTutorialsTest, EachStepOfTheChainRunsOnlyWhenItsFlagsAllowAndFewWindowsAreOpen) {
    struct Case {
        const char* what;
        int nextTalentLevel;
        bool equipMenuOpen, boxOpened, illegalZone, crowded;
        const char* runs;
    };
    // A row gives the next talent level, then equipMenuOpen, boxOpened, illegalZone and crowded.
    // The fuse row (3, true, true, true, false) starts Fuse; with illegalZone false the same row
    // starts nothing.
    const Case cases[] = {
        {"idle reward", 1, false, false, false, false, "Afk"},
        {"crowded", 1, true, false, false, true, ""},
        {"talent", 2, false, false, false, false, "Talent"},
        // The open-box tutorial takes the pass: neither the talent nor the fuse step starts beside it.
        {"open box before talent", 2, true, false, false, false, "OpenBox"},
        {"fuse", 3, true, true, true, false, "Fuse"},
        {"fuse without the illegal zone", 3, true, true, false, false, ""},
    };
    for (const Case& c : cases) {
        // The tutorials last 60 seconds and would still run in the next row, and windows left on
        // PopUp would count as crowding, so both go before the flags are set.
        tutor->ForceEndTutor();
        ui->RemoveAllWindowByLayerName("PopUp");
        RunFrames(1);
        // The fuse step sets this tag, and the row after it expects false, so it is cleared for
        // each row.
        gm->mEquipComposeTeachTag_ = false;
        model->GetTalentUpgradeData().mNextLv_ = c.nextTalentLevel;
        gm->mEquipMenuOpenTag_ = c.equipMenuOpen;
        gm->mOpenTreasureBoxTag_ = c.boxOpened;
        gm->mIsCanOpenIllegalWarZoneTag_ = c.illegalZone;
        if (c.crowded) {
            Open("A");
            Open("B");
        }
        gm->RunMenuTutorialChain();
        EXPECT_EQ(Running(), c.runs) << c.what;
        EXPECT_EQ(gm->mEquipComposeTeachTag_, std::string(c.runs) == "Fuse") << c.what;
    }
    tutor->ForceEndTutor();
    // Level 1 started Afk in the first row; with this flag set the chain must start nothing.
    gm->mNotCallForceTudor_ = true;
    model->GetTalentUpgradeData().mNextLv_ = 1;
    gm->RunMenuTutorialChain();
    EXPECT_EQ(Running(), "") << "forced tutorials off";
}

TEST_F(MenuTutorialsTest, AnActionWaitsForTheRunningTutorialThenOneFrameMore) {
    int ran = 0;
    gm->DoActionWhenTutorEnd([&] { ++ran; });
    RunFrames(1);
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);  // no tutorial: two frames after the call

    tutor->RunTutorWithName("Afk");
    gm->DoActionWhenTutorEnd([&] { ++ran; });
    // Ten frames are far more than the two needed when no tutorial runs, so ran staying at 1 shows
    // that Afk holds the action back.
    RunFrames(10);
    EXPECT_EQ(ran, 1);
    tutor->ForceEndTutor();
    RunFrames(2);
    EXPECT_EQ(ran, 2);
}

TEST_F(MenuTutorialsTest, TheTokenOfferFollowsTheSecondAndTheLastFreePassReward) {
    struct Case {
        int steps, claimed;
        bool token;
        std::optional<bool> lastTag;
    };
    // The second reward tells the offer false and the last one true; with 2 of 2 steps both apply
    // and false is expected. A player who has the token gets no offer.
    const Case cases[] = {
        {10, 2, false, false},        {10, 10, false, true}, {10, 3, false, std::nullopt},
        {10, 9, false, std::nullopt}, {2, 2, false, false},  {10, 2, true, std::nullopt},
    };
    for (const Case& c : cases) {
        ui->RemoveAllWindowByLayerName("PopUp");
        RunFrames(1);
        model->mCurPassAwardList = std::vector<game::PassAward>(static_cast<std::size_t>(c.steps));
        // Sets the lowest bits, one per claimed reward: 2 gives 3 (binary 11), 10 gives 1023.
        model->mNormalPassBit_ = (1 << c.claimed) - 1;
        model->mHasPassToken_ = c.token;
        // The offer must wait as long as this window lives, so it is made for each row and
        // destroyed before the offer is looked for.
        engine::GameObject* claimWindow = engine::GameObject::Create("UI_GotItem");
        gm->CheckShowTokenBuy(claimWindow);
        RunFrames(3);
        EXPECT_FALSE(ui->IsWindowExist("UI_TokenBuy_Popup")) << "waits for the claim's window";
        engine::Object::Destroy(claimWindow);
        RunFrames(3);
        auto* offer = ui->GetWindow<testsupport::FakeTokenBuy>("UI_TokenBuy_Popup");
        EXPECT_EQ(offer ? offer->lastTag : std::nullopt, c.lastTag) << c.steps << " steps, " << c.claimed;
    }
}

}  // namespace
