/*
 * Checks how the controller downloads offer banners and profile pictures, stores them under the
 * persistent folder and tells the screens about them. Each test scripts the HTTP replies, asks the
 * controller for an image, lets some frames pass, and then looks at the files on disk and the
 * refresh events recorded. The refusal test runs the same path with bad addresses, save paths and
 * replies, and expects neither a file nor an event.
 */
#include "framework/sdk/DownloadedImageFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "tests/support/ControllerTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using game::DownloadedImageFile;
using game::GameManager;

// Gives real PNG bytes of the wanted size, because a stored body has to be a picture: the plain
// HTML case further down is refused.
std::string Png(int w, int h) {
    return engine::Texture2D(w, h).EncodeToPNG();
}

// The controller (with its private persistent folder), scripted downloads and a recorder of the refresh events the
// screens listen to.
class DownloadedImagesTest : public testsupport::ControllerTest {
protected:
    // The base SetUp comes first, since the tests need its controller and folder. Both events are
    // recorded in one list, so their order relative to each other can be checked as well as their
    // number.
    void SetUp() override {
        ControllerTest::SetUp();
        http = &engine::Http::UseFake();
        listener = engine::GameObject::Create("Listener");
        for (const char* group : {"CheckDynamicOffers", "RefreshFbLogin"})
            game::UI_Manager::GetInstance()->RegisterRefreshEvent(
                listener, [this, group](const std::string&) { events.emplace_back(group); }, group);
    }
    // Downloads finish over several frames, so a test must call this before it looks at files or
    // events.
    void Settle() { RunFrames(10); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(dir_ / relative); }
    // Every file under the persistent folder.
    std::vector<std::string> Files() const {
        // Directories are left out, so a newly made empty folder does not count as a change. Paths
        // are relative and use forward slashes.
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            if (e.is_regular_file()) out.push_back(e.path().lexically_relative(dir_).generic_string());
        return out;
    }

    engine::FakeHttp* http = nullptr;
    engine::GameObject* listener = nullptr;
    std::vector<std::string> events;
};

// The file name is derived from the address by NameFor, so asking for the same address again finds
// the stored file and sends no request.
TEST_F(DownloadedImagesTest, AnOfferBannerIsStoredOnceUnderItsAddresssName) {
    const std::string url = "https://cdn.test/offers/banner.png";
    http->SetReply(url, {.body = Png(64, 32)});
    const std::string file = "DownloadData/" + DownloadedImageFile::NameFor(url);
    gm->DownLoadActivityImg(url);
    Settle();
    ASSERT_TRUE(Exists(file));
    EXPECT_EQ(events, (std::vector<std::string>{"CheckDynamicOffers"}));
    gm->DownLoadActivityImg(url);
    Settle();
    EXPECT_EQ(http->sent().size(), 1u);  // stored: no second download

    // The sprite is read by its absolute path. A path with no file gives an empty sprite and a log
    // line instead of an exception.
    const auto sprite = gm->GetDownLoadSprite((dir_ / file).string());
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(log.Contains("-------------SpriteSuccess"));
    EXPECT_FALSE(gm->GetDownLoadSprite((dir_ / "DownloadData/none").string()));
    EXPECT_TRUE(log.Contains("-------------SpriteFial"));
}

// The save path may be a bare file name or an absolute path inside the picture folder, and both
// end up in FBDownLoadImage. The two events come in a fixed order, offers first.
TEST_F(DownloadedImagesTest, AProfilePictureFiresTheOffersCheckThenTheSignInRefresh) {
    const std::string url = "https://pics.test/me.jpg";
    http->SetReply(url, {.body = Png(100, 100)});
    gm->DownLoadFbImage(url, "avatar_1.png");
    Settle();
    EXPECT_TRUE(Exists("FBDownLoadImage/avatar_1.png"));
    EXPECT_EQ(events, (std::vector<std::string>{"CheckDynamicOffers", "RefreshFbLogin"}));
    // The folder's own absolute path names the same file.
    gm->DownLoadFbImage(url, GameManager::GetFBImageSavePath() + "/avatar_2.png");
    Settle();
    EXPECT_TRUE(Exists("FBDownLoadImage/avatar_2.png"));
}

TEST_F(DownloadedImagesTest, NothingIsWrittenOrFiredForARefusedOrFailedDownload) {
    struct Case {
        const char* what;
        std::string url;
        std::string savePath;
        engine::FakeHttp::Reply reply;
    };
    // One byte over the limit. Below it is appended to a valid PNG, so that case starts like a
    // good picture and its length is what gets it refused.
    const std::string big(DownloadedImageFile::kMaxBytes + 1, 'x');
    // Each case has its own address, so a reply scripted for one cannot answer another. The path
    // cases come with a good picture, which leaves the path as the reason for refusal. The
    // 4097-pixel width tests the limit on picture size, separate from the limit on bytes.
    const Case cases[] = {
        {"plain http", "http://pics.test/a.png", "a.png", {.body = Png(8, 8)}},
        {"a path out of the folder", "https://pics.test/b.png", "../b.png", {.body = Png(8, 8)}},
        {"another folder", "https://pics.test/c.png", "/tmp/c.png", {.body = Png(8, 8)}},
        {"the folder itself", "https://pics.test/d.png", "..", {.body = Png(8, 8)}},
        {"not found", "https://pics.test/e.png", "e.png", {.code = 404, .body = Png(8, 8)}},
        {"no connection", "https://pics.test/f.png", "f.png", {.connectionError = true}},
        {"not a picture", "https://pics.test/g.png", "g.png", {.body = "<html>"}},
        {"a body over the cap", "https://pics.test/h.png", "h.png", {.body = Png(8, 8) + big}},
        {"a picture over the cap", "https://pics.test/i.png", "i.png", {.body = Png(4097, 8)}},
    };
    // Taken as a baseline because the controller may already have files of its own in the folder.
    // The check is that nothing was added, not that the folder is empty.
    const std::vector<std::string> before = Files();
    for (const Case& c : cases) {
        http->SetReply(c.url, c.reply);
        gm->DownLoadFbImage(c.url, c.savePath);
        Settle();
        EXPECT_EQ(Files(), before) << c.what;
    }
    EXPECT_TRUE(events.empty());
    // The offer banner route refuses plain http too, not just the profile picture route.
    gm->DownLoadActivityImg("http://cdn.test/banner.png");
    Settle();
    EXPECT_TRUE(events.empty());
}

}  // namespace
