/*
 * Loads the two packaged containers and checks them against known cells, links and table counts,
 * so a change to the packaged data can fail here without any change in code. The containers are
 * reached by name, through an asynchronous text request and through the protobuf buffer. In each
 * case LoadData runs before typed cells are read. Another test asks for a missing and a damaged
 * container and expects null with a logged error.
 */
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/ListContainer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using PackagedContainers = testsupport::EngineTest;

// Start-up order: both containers, then LoadData on each.
TEST_F(PackagedContainers, LoadAndAnswerTheirFirstTables) {
    const auto kesh = GameDataAsset::Load("GameData");
    const auto vorn = GameDataAsset::Load("GameDataVorn");
    ASSERT_TRUE(kesh);
    ASSERT_TRUE(vorn);
    kesh->LoadData(false);
    vorn->LoadData(false);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
    // Loading the same name again while the first result is held gives the same object, so callers
    // share its parsed state.
    EXPECT_EQ(GameDataAsset::Load("GameData"), kesh);
    EXPECT_FALSE(kesh->bVornGameData);
    EXPECT_TRUE(vorn->bVornGameData);
    // Exact counts: adding or removing a table in the packaged data means updating these.
    EXPECT_EQ(kesh->TableCount(), 56);
    EXPECT_EQ(vorn->TableCount(), 89);
    ASSERT_TRUE(kesh->AiAsset);
    EXPECT_GE(kesh->AiAsset->allAIs.size(), 2u);
    ASSERT_TRUE(kesh->dataListTypes);

    EXPECT_EQ(kesh->GetGameDataCount(10), 100);  // rank levels 0 to 99
    EXPECT_EQ(kesh->GetGameDataInt(10, 0, 0), 100);
    EXPECT_EQ(kesh->GetGameDataString(11, 4, 0), "Item_Name_4");  // eGold
    EXPECT_EQ(kesh->GetGameDataCount(11), 62);
    EXPECT_GE(kesh->GetGameDataCount(19), 32);
    EXPECT_EQ(kesh->GetGameDataElement(3, 0, 12), std::make_pair(29, 0));
    EXPECT_EQ(kesh->GetGameDataElement(3, 0, 13), std::make_pair(3, 1));  // fuses into the green weapon
    EXPECT_EQ(kesh->GetGameDataInt(3, 0, 6), 10);
    EXPECT_EQ(vorn->GetGameDataString(20, 4, 0), "Show_Text_4");
    // The packed cell has already been turned into the path[name] key that the resource loader
    // takes.
    EXPECT_EQ(vorn->GetGameDataSprite(11, 5, 0), std::optional<std::string_view>("UI/Atlas/Items[Item_5]"));
    // ASSERT, because the next check reads link 4, the last of five, and would throw if there were
    // fewer.
    ASSERT_EQ(vorn->GetGameDataLinkCount(11, 15), 5);  // eRandMaterial's candidates
    EXPECT_EQ(vorn->GetGameDataLink(11, 15, 4), std::make_optional(GameDataContainer::Link{11, 19, 1, 0}));
}

// A sprite cell names a sprite packed in an atlas under res/ (scripts/res_sprites.py packs new ones).
TEST_F(PackagedContainers, EverySpriteCellLoadsItsPackedSprite) {
    // Collects the failures so that one run lists every sprite that cannot be loaded, with its
    // container and cell.
    std::vector<std::string> missing;
    int sprites = 0;
    for (const char* name : {"GameData", "GameDataVorn"}) {
        const auto container = GameDataAsset::Load(name);
        ASSERT_TRUE(container) << name;
        container->LoadData(false);
        for (int t = 0; t < container->TableCount(); ++t) {
            for (int c = 0; c < container->ColumnCount(t); ++c) {
                // GetGameDataSprite throws on a column of another type, so those are skipped by
                // their type first.
                if (container->ColumnType(t, c) != DataType::ElementTypeSprite) continue;
                for (int r = 0; r < container->RowCount(t); ++r) {
                    const auto key = container->GetGameDataSprite(t, r, c);
                    // No key means an empty cell or one that is not in two parts; neither counts
                    // as missing.
                    if (!key) continue;
                    ++sprites;
                    if (!engine::Resources::Load<engine::Sprite>(*key))
                        missing.push_back(fmt::format("{} ({}, {}, {}): {}", name, t, r, c, *key));
                }
            }
        }
    }
    // Keeps the test from passing because hardly any sprite cell was found.
    EXPECT_GT(sprites, 300);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The start-up routine loads the text asynchronously, checking once per frame.
TEST_F(PackagedContainers, LoadAsynchronouslyFromTheirText) {
    for (const char* path : {"GameData", "GameDataVorn"}) {
        const auto request = engine::Resources::LoadAsync<engine::TextAsset>(path);
        // The request must not finish inside the call: the caller is expected to poll it, as the
        // next line does.
        EXPECT_FALSE(request->isDone());
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
        const auto* text = request->GetAsset<engine::TextAsset>();
        ASSERT_NE(text, nullptr) << path;
        // The text takes the place of Load's lookup by name; the path only labels the container in
        // messages.
        const auto container = GameDataAsset::FromTextAsset(*text, path);
        ASSERT_TRUE(container) << path;
        container->LoadData(false);
        EXPECT_TRUE(container->HadLoaded());
    }
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(PackagedContainers, MissingOrDamagedContainersAreNullWithOneError) {
    EXPECT_FALSE(GameDataAsset::Load("NoSuchContainer"));
    EXPECT_TRUE(log.Contains("GameData: the packaged container \"NoSuchContainer\" is missing"));
    // The missing container has already logged its error, so the count below has to start from
    // zero.
    log.Clear();
    // A number stands where a list of cells belongs. The logged line has to lead to the spot:
    // table 0, row 0, then the field name.
    engine::TextAsset damaged(R"({"gameDataElements": [{"types": [0], "gameDataElements": [{"propertyValue": 5}]}]})");
    EXPECT_FALSE(GameDataAsset::FromTextAsset(damaged, "Downloaded"));
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("\"Downloaded\" is not a data-table container: table 0: row 0: field \"propertyValue\""));
}

TEST_F(PackagedContainers, ProtobufFormLoadsTheAiAssetAndValueLists) {
    const auto kesh = GameDataAsset::Load("GameData");
    ASSERT_TRUE(kesh);
    kesh->LoadData(false);
    GameDataBuffer buffer;
    buffer.FromGameDataContainer(*kesh);
    const auto proto = buffer.ToGameDataContainer();
    // Checked before LoadData, since decoding alone has to attach the AI asset and the value
    // lists.
    EXPECT_TRUE(proto->AiAsset);
    EXPECT_TRUE(proto->dataListTypes);
    proto->LoadData(false);
    // Compares the last of the 100 rows, so a table cut short on the way through the buffer would
    // show.
    EXPECT_EQ(proto->GetGameDataInt(10, 99, 0), kesh->GetGameDataInt(10, 99, 0));
}

}  // namespace
}  // namespace game
