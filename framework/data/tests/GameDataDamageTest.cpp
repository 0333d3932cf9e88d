#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/tests/GameDataFixtures.h"
#include "tests/support/EngineTest.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <random>

namespace game {
namespace {

// Calls every reader of the container on every cell, link and table, one past each
// end and at -1 too. A damaged container may refuse a read with an exception, but
// must never crash or read outside what it holds.
int ReadEverything(const GameDataContainer& c) {
    int refused = 0;
    const auto read = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            ++refused;
        }
    };
    for (int g = -1; g <= c.TableCount(); ++g) {
        int rows = 1, columns = 1;
        read([&] {
            rows = c.GetGameDataCount(g);
            columns = c.ColumnCount(g);
        });
        read([&] { c.RowCount(g); });
        for (int r = -1; r <= rows; ++r) {
            for (int v = -1; v <= columns; ++v) {
                read([&] { c.GetGameDataInt(g, r, v); });
                read([&] { c.GetGameDataList(g, r, v); });
                read([&] { c.GetGameDataFloat(g, r, v); });
                read([&] { c.GetGameDataSprite(g, r, v); });
                read([&] { c.GetGameDataColor(g, r, v); });
                read([&] { c.GetGameDataAnimationCurve(g, r, v); });
                read([&] { c.GetGameDataElement(g, r, v); });
                read([&] { c.GetGameDataString(g, r, v); });
                read([&] { c.GetGameDataTypeAI(g, r, v); });
                read([&] { c.ColumnType(g, v); });
            }
            const int links = c.GetGameDataLinkCount(g, r);
            for (int l = -1; l <= links; ++l) {
                read([&] { c.GetGameDataLink(g, r, l); });
                read([&] { c.GetGameDataLinkList(g, r, l); });
            }
            c.GetGameData(g, r);
            c.GetGameDataProto(g, r);
        }
    }
    return refused;
}

using DamagedContainers = testsupport::EngineTest;

TEST_F(DamagedContainers, AssetDocumentsThatLoadStillReadSafely) {
    const char* documents[] = {
        // Cells fewer than columns, unknown column types, a property list shorter than the columns.
        R"({"gameDataElements": [{"dataName": "A", "types": [0, 99, -4, 3, 14], "typePropertys": [],
            "gameDataElements": [{"dataName": "R", "propertyValue": ["1"]}]}]})",
        // More links than link values, links to rows that do not exist, a row of a table number far away.
        R"({"gameDataElements": [{"dataName": "A", "types": [], "gameDataElements": [
            {"dataName": "R", "typeName": 2147483647, "extraValues": [],
             "extraLinks": [{"$ref": "0/0"}, {"$ref": "0/-1"}, {"$ref": "9/0"}, {"$ref": "x"}, null]},
            {"dataName": "S", "typeName": -3, "extraLinks": [{"$ref": "0/1"}], "extraValues": [{"valueList": [1]}]}
           ]}]})",
    };
    for (const char* text : documents) {
        auto container = GameDataAsset::FromJson(text, "Damaged");
        ASSERT_NE(container, nullptr) << text << log.Text();
        ReadEverything(*container);
        try {
            container->LoadData(false);
        } catch (const GameDataLoadError&) {
            EXPECT_FALSE(container->HadLoaded());
        }
        ReadEverything(*container);
    }
}

TEST_F(DamagedContainers, DeeplyNestedDocumentsAreRefusedWithoutRecursing) {
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {nested, R"({"gameDataElements": )" + nested + "}", R"({"AnimationCurves": )" + nested + "}"}) {
        log.Clear();
        EXPECT_EQ(GameDataAsset::FromJson(text, "Nested"), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1u);
    }
}

// Damaged protobuf bytes, as a download may bring them: each either fails to
// convert, fails LoadData with a message, or reads safely.
TEST_F(DamagedContainers, ProtobufBytesWithFlippedBytesNeverReadOutOfRange) {
    auto source = GameDataAsset::FromJson(test::kCellsContainer, "Fixture");
    ASSERT_NE(source, nullptr);
    GameDataBuffer intact;
    intact.FromGameDataContainer(*source);
    // Invalid text in a damaged message is expected here; the runtime need not say so.
    const google::protobuf::LogSilencer quiet;
    std::mt19937 random(11);
    int converted = 0;
    for (int trial = 0; trial < 600; ++trial) {
        GameDataBuffer damaged;
        damaged.protoMemoryArray = intact.protoMemoryArray;
        auto& bytes = damaged.protoMemoryArray;
        if (trial % 5 == 0) bytes.resize(random() % bytes.size());
        for (int flips = 1 + static_cast<int>(random() % 3); flips > 0 && !bytes.empty(); --flips) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        std::unique_ptr<GameDataContainer> container;
        try {
            container = damaged.ToGameDataContainer();
        } catch (const GameDataLoadError&) {
            continue;
        }
        ++converted;
        try {
            container->LoadData(false);
        } catch (const GameDataLoadError&) {
            EXPECT_FALSE(container->HadLoaded());
        }
        ReadEverything(*container);
    }
    EXPECT_GT(converted, 50);
}

}  // namespace
}  // namespace game
