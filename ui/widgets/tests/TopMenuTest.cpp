/*
 * Drives the packaged TopMenu against fake links, whose model holds the player's numbers and whose
 * controller records calls. SetUp fills the model, Open instantiates the menu and runs one frame,
 * and a test then changes the model or the avatar file and raises a refresh event to make the menu
 * read it again. The avatar tests use a download folder under the test's resource directory. The
 * last test covers three small widgets.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/BecameStateChangeResetor.h"
#include "ui/widgets/Panel_RuleSAComponent.h"
#include "ui/widgets/SceneTextControl.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/tests/FakeWindows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::TopMenu;
using widgettest::WindowCalls;

class TopMenuTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The call list is reached through a function and shared between tests, so lines left by
        // an earlier one have to go.
        WindowCalls().Clear();
        AddWindow("UI_PlayerInfo", widgettest::FakeWindowTemplate("UI_PlayerInfo", "FakePlayerInfo"));
        CopyPackaged("UI/Widgets/TopMenu");
        StartUi();
        folder = res.dir() / "FBDownLoadImage";
        std::filesystem::create_directories(folder);
        links.controller.fbImageSavePath = folder.string();
        links.model.gold = 1200;
        links.model.diamonds = 90;
        links.model.stamina = 30;
        links.model.maxStamina = 60;
        links.model.rankLevel = 4;
        links.model.rankExp = 25;
        links.model.rankUpgradeExp[4] = 100;
    }
    TopMenu* Open(bool popPlayerInfo = true) {
        auto original = engine::Resources::Load<engine::GameObject>("UI/Widgets/TopMenu");
        engine::GameObject* go = engine::Object::Instantiate(original.get());
        auto* menu = go->GetComponent<TopMenu>();
        menu->PopPlayerInfo = popPlayerInfo;
        RunFrames(1);
        return menu;
    }
    std::filesystem::path folder;
};

// Totals are shown less their pending change: 1200 - 500 = 700 gold under key 4 and 30 - 10 = 20
// stamina under key 6. The level appears one higher than stored, 4 as Lv.5, and the bar stands at
// 25 / 100 = 0.25. Once the changes are cleared, one event refreshes counters and medal together.
TEST_F(TopMenuTest, CountersHoldBackPendingChangesAndCatchUpWhenTheyLand) {
    links.model.changeDict = {{4, 500}, {5, 0}, {6, 10}};
    TopMenu* menu = Open();
    EXPECT_EQ(menu->Text_CoinNum->text(), "700");
    EXPECT_EQ(menu->Text_GemNum->text(), "90");  // a pending entry of 0 holds nothing back
    EXPECT_EQ(menu->Text_SpNum->text(), "20/60");
    EXPECT_EQ(menu->Text_PlayerLevel->text(), "Lv.5");
    EXPECT_FLOAT_EQ(menu->Slider_Exp->value(), 0.25f);
    EXPECT_TRUE(menu->Img_Normal->gameObject()->activeSelf());

    links.model.changeDict.clear();
    links.controller.medal = 2;
    ui->InvokeRefreshEvent("", "ChangeGoldOrDiamond");
    EXPECT_EQ(menu->Text_CoinNum->text(), "1200");
    EXPECT_EQ(menu->Text_SpNum->text(), "30/60");
    EXPECT_TRUE(menu->Img_Gold->gameObject()->activeSelf());
    EXPECT_FALSE(menu->Img_Normal->gameObject()->activeSelf());
}

TEST_F(TopMenuTest, TheAvatarIsNamedByAHashOfItsAddressAndLoadedOnceDownloaded) {
    // The run of q's makes a piece of the address that ends up in the file name easy to spot.
    const std::string url = "https://pics.example/u/" + std::string(30, 'q');
    links.controller.fb = {true, url};
    TopMenu* menu = Open();
    const std::string name = TopMenu::AvatarFileName(url);
    EXPECT_EQ(name.size(), 32u);
    EXPECT_EQ(name.find('q'), std::string::npos);
    const std::string file = (folder / name).string();
    EXPECT_TRUE(links.controller.calls.Has("DownLoadFbImage " + url + " " + file + " " +
                                           std::to_string(TopMenu::kAvatarMaxBytes)));
    EXPECT_EQ(links.controller.fbImageUrl, url);
    EXPECT_EQ(links.controller.calls.Count("GetDownLoadSprite"), 0);

    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // event makes the menu look for it.
    std::ofstream(file, std::ios::binary) << "png bytes";
    ui->InvokeRefreshEvent("", "RefreshFbLogin");
    EXPECT_TRUE(links.controller.calls.Has("GetDownLoadSprite " + file));
    EXPECT_EQ(menu->Img_Avatar->sprite()->name(), "download");
}

TEST_F(TopMenuTest, AnAddressThatIsNotHttpsOrAFileTooLargeShowsTheProfileAvatar) {
    struct Avatar : game::IAvatarData {
        void GetIcon(game::SpriteCallback cb) override { cb(testsupport::NamedSprite("profile")); }
    };
    links.model.avatar = std::make_shared<Avatar>();
    // A plain http address is turned down before a download is requested, and the profile avatar
    // takes its place.
    links.controller.fb = {true, "http://pics.example/a.png"};
    TopMenu* menu = Open();
    EXPECT_EQ(links.controller.calls.Count("DownLoadFbImage"), 0);
    EXPECT_EQ(menu->Img_Avatar->sprite()->name(), "profile");
    EXPECT_EQ(log.Count("avatar address is not https"), 1u);

    const std::string url = "https://pics.example/big.png";
    links.controller.fb = {true, url};
    std::ofstream big(folder / TopMenu::AvatarFileName(url), std::ios::binary);
    // One byte over the limit is the smallest size that must be rejected. The stream is closed
    // before the event because bytes still in its buffer would not count in the file's size.
    big << std::string(TopMenu::kAvatarMaxBytes + 1, 'x');
    big.close();
    ui->InvokeRefreshEvent("", "Refresh_Avatar_Icon");
    EXPECT_EQ(links.controller.calls.Count("GetDownLoadSprite"), 0);
    EXPECT_EQ(log.Count("avatar file too large"), 1u);
}

// The press that must do nothing comes first, while the shared call list is still empty.
TEST_F(TopMenuTest, TheAvatarOpensTheProfileOnlyWhenAllowed) {
    Open(false)->Btn_PlayerInfo->Press();
    EXPECT_TRUE(WindowCalls().lines.empty());
    Open(true)->Btn_PlayerInfo->Press();
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"ShowSelfInfo 0"}));
}

// The using-declarations make the two visibility callbacks public, so a test can call them without
// anything being drawn.
struct ExposedResetor : game::BecameStateChangeResetor {
    using game::BecameStateChangeResetor::OnBecameInvisible;
    using game::BecameStateChangeResetor::OnBecameVisible;
};

TEST_F(TopMenuTest, SmallWidgets) {
    auto* resetor = Make("Effect")->AddComponent<ExposedResetor>();
    // With these two flags set, becoming visible leaves the position alone, and becoming invisible
    // moves it to mResetPositionValue_.
    resetor->mIsResetBecameInvisible_ = true;
    resetor->mIsResetPosition_ = true;
    resetor->mResetPositionValue_ = {1, 2, 3};
    resetor->transform()->SetLocalPosition({9, 9, 9});
    resetor->OnBecameVisible();
    EXPECT_EQ(resetor->transform()->localPosition(), engine::Vector3(9, 9, 9));
    resetor->OnBecameInvisible();
    EXPECT_EQ(resetor->transform()->localPosition(), engine::Vector3(1, 2, 3));

    engine::GameObject* number = engine::GameObject::Create("Number", nullptr, true);
    number->AddComponent<engine::TextLabel>();
    auto* text = number->AddComponent<game::SceneTextControl>();
    text->SetText(-250);
    EXPECT_EQ(text->GetText()->text(), "-250");

    CopyPackaged("UI/Widgets/Panel_Rule");
    auto* rule = engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("UI/Widgets/Panel_Rule").get())
                     ->GetComponent<game::Panel_RuleSAComponent>();
    // The panel gets a frame to start up before the press. Closing deactivates the object instead
    // of destroying it, so it can still be read.
    RunFrames(1);
    rule->Btn_Close_Rule->Press();
    EXPECT_FALSE(rule->gameObject()->activeSelf());
}

}  // namespace
