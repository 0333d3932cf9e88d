/*
 * Checks that an asset asked for by address arrives through its callback on a later frame, that a
 * miss leaves the callback uncalled, and that an installed backend is handed the request's key and
 * type. Both tests start their loads, run two frames and then compare what was collected in local
 * variables.
 */
#include "model/links/KeyedAssetLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using KeyedAssetLoaderTest = testsupport::EngineTest;

TEST_F(KeyedAssetLoaderTest, AnswersOnALaterFrameAndNeverOnAMiss) {
    std::vector<std::string> got;
    // The clip is used without a null test, so a callback made with null on a miss would crash the
    // test rather than pass unnoticed.
    const auto note = [&got](engine::AudioClip* clip) { got.push_back(clip->name()); };
    KeyedAssetLoader::GetAssetAsync<engine::AudioClip>("Sounds/coin", note);
    KeyedAssetLoader::GetAssetAsync<engine::AudioClip>("Sounds/NoSuchClip", note);
    KeyedAssetLoader::GetAssetAsync<engine::AudioClip>("", note);
    KeyedAssetLoader::GetAssetAsync<engine::AudioClip>("Materials/StageModel", note);  // another type
    // Still empty even for the address that exists: a callback run inside GetAssetAsync itself
    // would show up here.
    EXPECT_TRUE(got.empty());
    RunFrames(2);
    EXPECT_EQ(got, std::vector<std::string>{"coin"});
    EXPECT_EQ(KeyedAssetLoader::LoadAssetAsync<engine::AudioClip>(""), nullptr);
}

TEST_F(KeyedAssetLoaderTest, AnInstalledBackendServesTheAddresses) {
    std::vector<std::string> asked;
    KeyedAssetLoader::backend = [&asked](const KeyedAssetLoader::Request& r) {
        asked.push_back(r.key + (r.type == typeid(engine::Material) ? " material" : " other"));
        // The answer comes from another address than the one asked for, so the material checked
        // below can only have come through this backend.
        return engine::Resources::LoadAsync<engine::Material>("Materials/StageModel");
    };
    engine::Material* got = nullptr;
    KeyedAssetLoader::GetAssetAsync<engine::Material>("UI/Atlas/Items[Gold]", [&got](engine::Material* m) { got = m; });
    RunFrames(2);
    // The backend is shared static state and its lambda refers to the local `asked`. It is cleared
    // before the checks because a failing ASSERT_NE leaves the test at once and would keep it
    // installed.
    KeyedAssetLoader::backend = nullptr;
    EXPECT_EQ(asked, std::vector<std::string>{"UI/Atlas/Items[Gold] material"});
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->shader(), "Custom/StageModel");
}

}  // namespace
}  // namespace game
