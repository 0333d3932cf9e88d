#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "platform/ui/Image.h"
#include "protocol/Plane.pb.h"
#include "tests/support/ControllerTest.h"
#include "ui/UI_Manager.h"
#include "ui/links/IGameManager.h"
#include "ui/widgets/TopMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using game::GameManager;

// The controller's link to the ui layer as the controller binds it when it wakes: what the widgets read and mark
// reaches the controller's own records and save sections.
class GameManagerUiLinkTest : public testsupport::ControllerTest {
protected:
    void SignIn(const std::string& picture) {
        gm->mFbInformation_ = std::make_shared<::FbInformation>();
        gm->mFbInformation_->set_islogin(true);
        gm->mFbInformation_->set_fbpicture(picture);
    }
};

// The top menu of a player signed in with the social account downloads the profile picture, keeps its address on
// the controller and shows it once it is there.
TEST_F(GameManagerUiLinkTest, TheTopMenuShowsTheSignedInPicture) {
    const std::string url = "https://pics.test/u/me.png";
    engine::FakeHttp& http = engine::Http::UseFake();
    http.SetReply(url, {.body = engine::Texture2D(40, 30).EncodeToPNG()});
    SignIn(url);
    game::UI_Manager::GetInstance();
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Widgets/TopMenu");
    ASSERT_TRUE(prefab);
    auto* menu = engine::Object::Instantiate(prefab.get())->GetComponent<game::TopMenu>();
    ASSERT_NE(menu, nullptr);
    RunFrames(10);
    EXPECT_EQ(gm->mFbImageUrl, url);
    EXPECT_EQ(http.sent().size(), 1u);
    ASSERT_TRUE(menu->Img_Avatar->sprite()) << "the downloaded picture is shown";
    EXPECT_FLOAT_EQ(menu->Img_Avatar->sprite()->rect().width, 40);
}

// What the link answers of the controller's records, and the level-fund section it marks.
TEST_F(GameManagerUiLinkTest, TheLinkAnswersTheLadderPointsAndTheSignInAndMarksTheLevelFund) {
    game::IGameManager& link = game::GameController();
    gm->mPvpRankScore_ = 500;
    EXPECT_EQ(link.mPvpRankScore(), 500);
    EXPECT_FALSE(link.mFbInformation().isLogin_) << "no sign-in record: signed out";
    SignIn("https://pics.test/a.png");
    EXPECT_TRUE(link.mFbInformation().isLogin_);
    EXPECT_EQ(link.mFbInformation().fbPicture_, "https://pics.test/a.png");
    calls.clear();
    link.SaveLevelFundData(true, false);
    EXPECT_EQ(calls, (testsupport::Calls{"SaveLevelFundData(true,false)"}));
    EXPECT_FALSE(link.IsPurchaseInFlight());
    gm->mPurchaseInFlightPayId_ = 7;
    gm->mPurchaseStartedAt_ = engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(link.IsPurchaseInFlight());
}

}  // namespace
