/*
 * Loads sprite atlases from JSON descriptors, looks sprites up in them by name or through a
 * bracketed resource key, and sends atlas requests through the manager's events. The loading tests
 * first write small files into a temporary resource root, then go through Resources. The request
 * test needs no files: a listener hands over an atlas object through a callback, and resetting the
 * runtime takes that listener away again.
 */
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/SpriteAtlasManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using SpriteAtlasTest = testsupport::EngineTest;

TEST_F(SpriteAtlasTest, LoadsFromItsDescriptorAndFindsSpritesByName) {
    testsupport::TempResRoot res;
    res.Write("Atlas/Star.json", R"({"$type": "Sprite", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}})");
    res.Write("Atlas/Ui.json", R"({"$type": "SpriteAtlas", "tag": "UiIcons", "sprites": [{"$asset": "Atlas/Star"}]})");
    res.Write("Atlas/Plain.json", R"({"$type": "SpriteAtlas"})");
    const auto atlas = Resources::Load<SpriteAtlas>("Atlas/Ui");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->tag(), "UiIcons");
    EXPECT_EQ(atlas->spriteCount(), 1);
    ASSERT_NE(atlas->GetSprite("Star"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Moon"), nullptr);
    // A descriptor without a tag takes its file name as the tag, so Atlas/Plain answers "Plain".
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Atlas/Plain")->tag(), "Plain");
    EXPECT_EQ(log.ErrorCount() + log.WarningCount(), 0u) << log.Text();
}

TEST_F(SpriteAtlasTest, AKeyWithASpriteNameInBracketsLoadsThatPackedSprite) {
    testsupport::TempResRoot res;
    res.Write("Atlas/Star.json", R"({"$type": "Sprite", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}})");
    res.Write("Atlas/Ui.json", R"({"$type": "SpriteAtlas", "sprites": [{"$asset": "Atlas/Star"}]})");
    res.Write("Atlas/Text.txt", "not an atlas");
    const auto star = Resources::Load<Sprite>("Atlas/Ui[Star]");
    ASSERT_TRUE(star);
    // Comparing pointers shows that the bracketed key yields the very sprite the atlas holds, not
    // a second one made from Star.json.
    EXPECT_EQ(star.get(), Resources::Load<SpriteAtlas>("Atlas/Ui")->GetSprite("Star"));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();

    Sprite* later = nullptr;
    Resources::LoadAsync<Sprite>("Atlas/Ui[Star]")->OnCompleted([&later](AsyncOperation* op) {
        later = static_cast<ResourceRequest*>(op)->GetAsset<Sprite>();
    });
    // The callback writes to later by reference, and the value is read only after two frames have
    // given the request time to complete.
    RunFrames(2);
    EXPECT_EQ(later, star.get());

    for (const char* missing : {"Atlas/Ui[Moon]", "Atlas/Text[Star]", "Atlas/None[Star]"}) {
        // Taken anew for each key, so each failure must add exactly one error: a sprite the atlas
        // lacks, a resource that is not an atlas, and an atlas that does not exist.
        const std::size_t before = log.ErrorCount();
        EXPECT_FALSE(Resources::Load<Sprite>(missing)) << missing;
        EXPECT_EQ(log.ErrorCount(), before + 1) << missing << "\n" << log.Text();
    }
    EXPECT_FALSE(Resources::Load<Sprite>("Atlas/Ui[]"));
}

TEST_F(SpriteAtlasTest, RequestsReachTheListenersAndTheirAnswerBinds) {
    SpriteAtlas* bound = nullptr;
    const auto bind = [&bound](SpriteAtlas* a) { bound = a; };
    // Nobody listens yet, so the request goes unanswered and returns false.
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Bullets", bind));

    auto* atlas = Object::New<SpriteAtlas>();
    std::vector<std::string> asked;
    SpriteAtlas* announced = nullptr;
    SpriteAtlasManager::atlasRequested().Add([&](const std::string& tag, const SpriteAtlasManager::BindCallback& cb) {
        asked.push_back(tag);
        // The answer is given inside the request itself, which is why bound can be checked right
        // after RequestAtlas returns.
        cb(atlas);
    });
    SpriteAtlasManager::atlasRegistered().Add([&](SpriteAtlas* a) { announced = a; });
    EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Bullets", bind));
    EXPECT_EQ(asked, std::vector<std::string>{"Bullets"});
    EXPECT_EQ(bound, atlas);
    SpriteAtlasManager::RegisterAtlas(nullptr);
    EXPECT_EQ(announced, nullptr);
    SpriteAtlasManager::RegisterAtlas(atlas);
    EXPECT_EQ(announced, atlas);

    // The listeners hold references to locals of this test. After the reset the same request finds
    // no listener and returns false, as at the start.
    Runtime::Reset();
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Bullets", bind));
}

}  // namespace
}  // namespace engine
