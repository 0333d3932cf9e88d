/*
 * Checks that a table container answers the same reads whether it was parsed from JSON or exported
 * to the protobuf buffer and decoded again. The parameterised fixture builds one document in
 * either form, points it at a two-name AI list and parses the cells with LoadData, so its tests
 * run once per form. The later tests build their own containers, for behaviour that differs
 * between the forms or for reading and writing the JSON itself. Typed cell reads come after
 * LoadData, while name and link lookups are also made before it.
 */
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/tests/GameDataFixtures.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace game {
namespace {

enum class Mode { Asset, Protobuf };
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Mode;
// without it a failure would show the parameter as a bare value.
void PrintTo(Mode m, std::ostream* os) {
    *os << (m == Mode::Asset ? "Asset" : "Protobuf");
}

std::unique_ptr<GameDataContainer> AssetContainer(const char* json) {
    auto container = GameDataAsset::FromJson(json, "Fixture");
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a pointer. A failed parse is recorded and the null still reaches the
    // caller.
    EXPECT_NE(container, nullptr);
    return container;
}

// Both forms start from the same JSON. For Protobuf the parsed container is exported to the
// buffer, and the decoded one takes its place. LoadData is left to the caller, so a test can still
// edit raw cells or set AiAsset first.
std::unique_ptr<GameDataContainer> MakeContainer(Mode mode, const char* json = test::kCellsContainer) {
    auto container = AssetContainer(json);
    if (mode == Mode::Protobuf) {
        GameDataBuffer buffer;
        buffer.FromGameDataContainer(*container);
        container = buffer.ToGameDataContainer();
    }
    return container;
}

// Builds a float from its exact bits, for expected values with no handy literal. memcpy avoids the
// undefined behaviour of reading an integer through a float pointer.
float FromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Engine tests: the protobuf form loads the packaged AI asset and value lists.
class ContainerTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        container = MakeContainer(GetParam());
        ais.allAIs = {AIElement{"Scout", {}}, AIElement{"Boss", {}}};
        // Has to come before LoadData, which goes through the AI names and refuses a repeated one.
        // It also replaces whatever the protobuf form loaded, so that "Boss" is entry 1 in both
        // modes.
        container->AiAsset = engine::Ref<AIDataStruct>(&ais);
        container->LoadData(false);
    }

    // Declared before the container that refers to it: members are destroyed in reverse order, so
    // the list outlives the container.
    AIDataStruct ais;
    std::unique_ptr<GameDataContainer> container;
};

using ContainerModes = testsupport::EngineTest;
using ContainerAsset = testsupport::EngineTest;

INSTANTIATE_TEST_SUITE_P(BothModes, ContainerTest, ::testing::Values(Mode::Asset, Mode::Protobuf),
                         [](const auto& p) { return p.param == Mode::Asset ? "Asset" : "Protobuf"; });

TEST_P(ContainerTest, IntegerAndListCells) {
    struct Case {
        int data, value, expected;
    };
    // Ints: plain, empty, blanks and sign, not a number. Lists count from 1; empty, 0 and junk are -1.
    for (const Case& c : {Case{0, 0, 42}, Case{1, 0, 0}, Case{2, 0, -7}, Case{3, 0, 0}, Case{0, 2, 0}, Case{1, 2, -1},
                          Case{2, 2, -1}, Case{3, 2, -1}}) {
        // Both getters are asked about both column types and must agree. The column's type picks
        // the conversion, not the getter: the cell "1" in list column 2 reads as 0 through
        // GetGameDataInt as well.
        EXPECT_EQ(container->GetGameDataInt(0, c.data, c.value), c.expected) << c.data << "," << c.value;
        EXPECT_EQ(container->GetGameDataList(0, c.data, c.value), c.expected) << c.data << "," << c.value;
    }
}

// The bytes stand lowest first, so "00-00-80-3F" is 0x3F800000, which is 1.0f, and "CD-CC-CC-3D"
// is 0x3DCCCCCD, the nearest float to 0.1. Exact comparison is right here because no arithmetic
// rounds the value.
TEST_P(ContainerTest, FloatCellsAreLittleEndianHexBytes) {
    EXPECT_EQ(container->GetGameDataFloat(0, 0, 14), 1.0f);
    EXPECT_EQ(container->GetGameDataFloat(0, 1, 14), -2.0f);
    EXPECT_EQ(container->GetGameDataFloat(0, 2, 14), 0.1f);
    // A fifth part is ignored.
    EXPECT_EQ(container->GetGameDataFloat(0, 3, 14), FromBits(0x0000803Fu));
}

TEST_P(ContainerTest, ColourCells) {
    const auto c = container->GetGameDataColor(0, 0, 11);
    // The channels are widened to int so that a failure prints numbers. The extra parentheses keep
    // the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::array<int, 4>{c.r, c.g, c.b, c.a}), (std::array<int, 4>{255, 128, 0, 255}));
    // An unparsable channel is 0 and further parts are ignored; out-of-byte values do not parse.
    const auto e = container->GetGameDataColor(0, 1, 11);
    EXPECT_EQ((std::array<int, 4>{e.r, e.g, e.b, e.a}), (std::array<int, 4>{1, 0, 3, 4}));
    const auto b = container->GetGameDataColor(0, 3, 11);
    // The cell is "300,-1,7,8". 300 becomes 0; it is neither clamped to 255 nor wrapped to 44.
    EXPECT_EQ((std::array<int, 4>{b.r, b.g, b.b, b.a}), (std::array<int, 4>{0, 0, 7, 8}));
}

// A cell holds the sprite name, the separator "-|-|-" and the atlas path, and the key turns them
// round into path[name]. Anything but two parts gives no key, but two empty parts count as two, so
// a lone separator yields "[]".
TEST_P(ContainerTest, SpriteCellsBecomeKeyedAssetKeys) {
    EXPECT_EQ(container->GetGameDataSprite(0, 0, 15), std::optional<std::string_view>("UI/Atlas/Items[Icon_01]"));
    EXPECT_EQ(container->GetGameDataSprite(0, 1, 15), std::nullopt);
    EXPECT_EQ(container->GetGameDataSprite(0, 2, 15), std::nullopt);  // three parts
    EXPECT_EQ(container->GetGameDataSprite(0, 3, 15), std::optional<std::string_view>("[]"));
}

// The result is a pair of table and row. The column's typePropertys entry names the table and the
// cell names the row, so an unknown row still reports table 1, as (1, -1).
TEST_P(ContainerTest, ElementCellsNameRowsOfTheColumnsTable) {
    EXPECT_EQ(container->GetGameDataElement(0, 0, 3), std::make_pair(1, 1));  // first of two rows named T1
    EXPECT_EQ(container->GetGameDataElement(0, 1, 3), std::make_pair(1, -1));
    EXPECT_EQ(container->GetGameDataElement(0, 2, 3), std::make_pair(1, -1));
    // This column names a table that does not exist, so both halves are -1 although its cell "T0"
    // is a row name in Targets.
    EXPECT_EQ(container->GetGameDataElement(0, 0, 16), std::make_pair(-1, -1));
}

// Unlike integer cells, an empty or non-numeric curve cell has no fallback value and throws on
// reading. The load itself accepts such cells, and also the index 9 into a list of three curves.
TEST_P(ContainerTest, CurveCellsIndexTheCurveList) {
    EXPECT_EQ(container->GetGameDataAnimationCurve(0, 0, 12), container->AnimationCurves[2]);
    EXPECT_EQ(container->GetGameDataAnimationCurve(0, 0, 12).keys.at(0).weightedMode, 3);
    EXPECT_THROW(container->GetGameDataAnimationCurve(0, 1, 12), GameDataArgumentError);  // empty
    EXPECT_THROW(container->GetGameDataAnimationCurve(0, 2, 12), GameDataArgumentError);  // not a number
    EXPECT_THROW(container->GetGameDataAnimationCurve(0, 3, 12), std::out_of_range);      // beyond the list
}

TEST_P(ContainerTest, TextCellsAndAiNames) {
    for (int column : {1, 6, 7, 8, 9, 10, 13}) EXPECT_FALSE(container->GetGameDataString(0, 0, column).empty());
    EXPECT_EQ(container->GetGameDataString(0, 0, 1), "hello");
    EXPECT_EQ(container->GetGameDataString(0, 1, 1), "");
    // The same AI cell reads as text above and as a position in the AI list here: "Boss" is the
    // second entry, hence 1, and "Nobody" is in no entry, hence -1.
    EXPECT_EQ(container->GetGameDataTypeAI(0, 0, 6), 1);
    EXPECT_EQ(container->GetGameDataTypeAI(0, 1, 6), -1);
}

TEST_P(ContainerTest, MissesNameTheTriple) {
    // Returns the text of the argument error, or "no error" if the read succeeds. Another
    // exception type escapes and fails the test. Both returns build a std::string because the
    // lambda's return type is deduced and must agree.
    const auto message = [](auto&& read) {
        try {
            read();
        } catch (const GameDataArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { container->GetGameDataInt(16, 3, 13); }), "(16, 3, 13)");
    EXPECT_EQ(message([&] { container->GetGameDataInt(0, 0, 1); }), "(0, 0, 1)");  // a string column
    EXPECT_EQ(message([&] { container->GetGameDataFloat(0, 0, 0); }), "(0, 0, 0)");
    EXPECT_EQ(message([&] { container->GetGameDataColor(0, 9, 11); }), "(0, 9, 11)");
    EXPECT_EQ(message([&] { container->GetGameDataSprite(0, 0, 14); }), "(0, 0, 14)");
    // Drops what was logged before, so the warning found below comes from this element read.
    log.Clear();
    EXPECT_EQ(message([&] { container->GetGameDataElement(0, 0, 2); }), "(0, 0, 2)");
    EXPECT_TRUE(log.Contains("GetGameDataElement Error group 0 data 0 value 2", engine::LogLevel::Warning));
}

// Reading text from a typed column is a type error, whereas an index past the end is
// std::out_of_range. The numeric getters differ: they report a missing row as an argument error.
TEST_P(ContainerTest, StringOfAnotherColumnTypeNamesNotDefault) {
    for (int column : {0, 2, 3, 4, 5, 11, 12, 14, 15}) {
        try {
            container->GetGameDataString(0, 0, column);
            ADD_FAILURE() << "column " << column << " read as text";
        } catch (const GameDataTypeError& e) {
            EXPECT_NE(std::string(e.what()).find("not default"), std::string::npos);
        }
    }
    EXPECT_THROW(container->GetGameDataString(2, 0, 1), std::out_of_range);
    EXPECT_THROW(container->GetGameDataString(0, 0, 17), std::out_of_range);
    EXPECT_THROW(container->GetGameDataString(0, 4, 1), std::out_of_range);
}

TEST_P(ContainerTest, CountsAndLookups) {
    EXPECT_EQ(container->GetGameDataCount(0), 4);
    EXPECT_EQ(container->GetGameDataCount(1), 3);
    EXPECT_THROW(container->GetGameDataCount(2), std::out_of_range);
    EXPECT_EQ(container->GetGroupIndex("Targets"), 1);
    EXPECT_EQ(container->GetGroupIndex("Nope"), -1);
    EXPECT_TRUE(container->bVornGameData);
}

TEST_P(ContainerTest, LinkCountsAndLinks) {
    // The out-of-range pairs below answer 0 and do not throw, so a loop bounded by this count
    // simply does nothing for a row that does not exist.
    EXPECT_EQ(container->GetGameDataLinkCount(1, 0), 3);
    EXPECT_EQ(container->GetGameDataLinkCount(0, 1), 0);
    for (auto [g, d] : {std::pair{0, -1}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{5, 0}}) {
        EXPECT_EQ(container->GetGameDataLinkCount(g, d), 0);
    }
    // A link is target table, target row and the first two numbers of the value list at the same
    // position. Here "1/1" with [3, 1] gives {1, 1, 3, 1}; the list [7, 8, 9] loses its 9, which
    // only GetGameDataLinkList returns.
    EXPECT_EQ(container->GetGameDataLink(0, 0, 0), std::make_optional(GameDataContainer::Link{1, 1, 3, 1}));
    EXPECT_EQ(container->GetGameDataLink(1, 0, 2), std::make_optional(GameDataContainer::Link{0, 3, 7, 8}));
    EXPECT_THROW(container->GetGameDataLink(1, 0, 1), std::out_of_range);  // one value only
    const auto list = container->GetGameDataLinkList(1, 0, 1);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (GameDataContainer::LinkList{0, 0, {5}}));
    EXPECT_EQ(std::get<2>(*container->GetGameDataLinkList(1, 0, 2)), (std::vector<int>{7, 8, 9}));
    EXPECT_THROW(container->GetGameDataLink(1, 0, 3), std::out_of_range);
    EXPECT_THROW(container->GetGameDataLinkList(1, 7, 0), std::out_of_range);
}

TEST_P(ContainerTest, RepeatedLoadParsesOnceUnlessForced) {
    // Changes the raw text in whichever form the container holds, leaving the parsed values alone.
    // That is why the unforced load still answers 42 and the forced one 5.
    const auto setCell = [&](const char* text) {
        if (container->useProtoData) {
            container->protoGameDataContainer->mutable_gamedataelements(0)
                ->mutable_gamedataelements(0)
                ->set_propertyvalue(0, text);
        } else {
            container->gameDataElements[0]->gameDataElements[0]->propertyValue[0] = text;
        }
    };
    setCell("5");
    container->LoadData(false);
    EXPECT_EQ(container->GetGameDataInt(0, 0, 0), 42);
    container->LoadData(true);
    EXPECT_EQ(container->GetGameDataInt(0, 0, 0), 5);
    EXPECT_NO_THROW(container->LoadData(true));
    EXPECT_TRUE(container->HadLoaded());
}

TEST_P(ContainerTest, DamagedContentFailsTheLoadWithItsCell) {
    // The load is forced because the fixture has already loaded the first container, and an
    // unforced call would return without looking at the edit. A failed load must also clear the
    // loaded state.
    const auto damage = [&](auto&& edit) {
        edit();
        try {
            container->LoadData(true);
        } catch (const GameDataLoadError& e) {
            EXPECT_FALSE(container->HadLoaded());
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    auto* proto = container->protoGameDataContainer.get();
    // Refers into the first container, so it must not be used once that one is replaced below. The
    // later edit goes through container again, and proto is fetched anew.
    auto& rows = container->gameDataElements;
    // A row with fewer cells than columns.
    EXPECT_NE(damage([&] {
                  // Targets has a single column, so with its cells cleared the first one missing
                  // in row 2 is column 0.
                  if (proto)
                      proto->mutable_gamedataelements(1)->mutable_gamedataelements(2)->clear_propertyvalue();
                  else
                      rows[1]->gameDataElements[2]->propertyValue.clear();
              }).find("cell (1, 2, 0)"),
              std::string::npos);
    container = MakeContainer(GetParam());
    proto = container->protoGameDataContainer.get();
    // A colour of three parts.
    EXPECT_NE(damage([&] {
                  // Too few parts fail the whole load, while the five-part cell in ColourCells
                  // loads and drops its last part.
                  if (proto) {
                      proto->mutable_gamedataelements(0)->mutable_gamedataelements(2)->set_propertyvalue(11, "1,2,3");
                  } else {
                      container->gameDataElements[0]->gameDataElements[2]->propertyValue[11] = "1,2,3";
                  }
              }).find("cell (0, 2, 11)"),
              std::string::npos);
    // A repeated AI name.
    ais.allAIs.push_back(AIElement{"Boss", {}});
    container = MakeContainer(GetParam());
    // The new container does not know the fixture's list, so it is attached before the load. The
    // edit passed below is empty because the damage is in the list.
    container->AiAsset = engine::Ref<AIDataStruct>(&ais);
    EXPECT_NE(damage([] {}).find("\"Boss\" occurs twice"), std::string::npos);
}

TEST_F(ContainerModes, MalformedFloatReadsPartlyInAssetModeAndFailsInProtobufMode) {
    auto asset = MakeContainer(Mode::Asset, test::kAssetOnlyContainer);
    asset->LoadData(false);
    EXPECT_EQ(asset->GetGameDataFloat(0, 0, 0), FromBits(0x00800000u));  // bytes 00 00 80 00
    auto proto = AssetContainer(test::kAssetOnlyContainer);
    // Fills the empty link slot, which the export would refuse. The only thing left to fail is the
    // three-byte float, and it does so in LoadData, not in decoding.
    proto->gameDataElements[0]->gameDataElements[0]->extraLinks[0] = proto->GetGameData(0, 0);
    GameDataBuffer buffer;
    buffer.FromGameDataContainer(*proto);
    auto decoded = buffer.ToGameDataContainer();
    EXPECT_THROW(decoded->LoadData(false), GameDataLoadError);
    EXPECT_FALSE(decoded->HadLoaded());
}

TEST_F(ContainerModes, AnEmptyLinkSlotReadsAsNoLink) {
    auto container = MakeContainer(Mode::Asset, test::kAssetOnlyContainer);
    EXPECT_TRUE(log.Contains("links to missing row \"0/7\""));
    // The empty slot still counts, which keeps links and value lists in step: link 1 pairs with
    // [4, 5], not with [1, 2].
    EXPECT_EQ(container->GetGameDataLinkCount(0, 0), 2);
    EXPECT_EQ(container->GetGameDataLink(0, 0, 0), std::nullopt);
    EXPECT_EQ(container->GetGameDataLinkList(0, 0, 0), std::nullopt);
    EXPECT_EQ(container->GetGameDataLink(0, 0, 1), std::make_optional(GameDataContainer::Link{0, 0, 4, 5}));
    EXPECT_EQ(container->GetGameData(0, 0)->GetExtraLabel(1), "R0|4|5");
    EXPECT_EQ(container->GetGameData(0, 0)->GetExtraLabel(0), "|1|2");
    EXPECT_THROW(container->GetGameData(0, 0)->GetExtraLabel(2), std::out_of_range);
    // The protobuf form cannot hold an empty slot: the export refuses it.
    GameDataBuffer buffer;
    EXPECT_THROW(buffer.FromGameDataContainer(*container), std::invalid_argument);
    EXPECT_TRUE(log.Contains("ToProtoDataScriptBase had a null data", engine::LogLevel::Error));
}

TEST_F(ContainerModes, LookupsByNameAndNumber) {
    auto asset = MakeContainer(Mode::Asset);
    auto proto = MakeContainer(Mode::Protobuf);
    EXPECT_EQ(asset->GetGameData(1, 2)->propertyValue[0], "3");
    EXPECT_EQ(asset->GetGameData(1, 3), nullptr);
    EXPECT_EQ(asset->GetGameData(-1, 0), nullptr);
    // With two rows named T1 the first one wins, though the name list keeps both.
    EXPECT_EQ(asset->GetGameData("Targets")->GetDataIndex("T1"), 1);
    EXPECT_EQ(asset->GetGameData("Targets")->GetDataNames(), (std::vector<std::string>{"T0", "T1", "T1"}));
    EXPECT_EQ(asset->GetGroupNames(), (std::vector<std::string>{"Cells", "Targets"}));
    EXPECT_EQ(asset->GetGameDataProto(0, 0), nullptr);
    // Each form answers only its own row lookups; asking for the other form's rows gives null or
    // an empty list, not an error.
    EXPECT_EQ(proto->GetGameData(0, 0), nullptr);
    EXPECT_TRUE(proto->GetGroupNames().empty());
    ASSERT_NE(proto->GetGameDataProto("Targets"), nullptr);
    EXPECT_EQ(GameDataContainer::GetDataIndexProto(*proto->GetGameDataProto("Targets"), "T1"), 1);
    EXPECT_EQ(proto->GetGameDataProto(1, 0)->dataname(), "T0");
    EXPECT_EQ(proto->GetGameDataProto(1, 3), nullptr);
    // Returns the position of the added curve: the document has three, so the new one is number 3.
    EXPECT_EQ(asset->AddAnimationCurve(DataCurve{}), 3);
}

TEST_F(ContainerAsset, DamagedDocumentsLoadAsNullWithOneLine) {
    for (const char* text :
         {"", "[1]", R"({"gameDataElements": 3})", R"({"gameDataElements": [{"dataName": "A", "types": ["x"]}]})",
          R"({"gameDataElements": [{"gameDataElements": [{"propertyValue": [1]}]}]})",
          R"({"gameDataElements": [{"gameDataElements": [{"extraLinks": [7]}]}]})", R"({"AiAsset": "AIData/AIBin"})",
          R"({"AnimationCurves": 5})", R"({"AnimationCurves": [{"keys": [3]}]})",
          R"({"gameDataElements": [{"types": [1.5]}]})", R"({"gameDataElements": [{"types": [4294967296]}]})",
          R"({"gameDataElements": [{"gameDataElements": [{"typeName": -1e300}]}]})",
          R"({"gameDataElements": [{"gameDataElements": [{"extraValues": ["x"]}]}]})"}) {
        // Cleared for each document, so the count of one error applies to that document alone.
        log.Clear();
        EXPECT_EQ(GameDataAsset::FromJson(text, "Broken"), nullptr) << text;
        EXPECT_EQ(log.ErrorCount(), 1u) << text;
        EXPECT_TRUE(log.Contains("\"Broken\" is not a data-table container")) << log.Text();
    }
}

TEST_F(ContainerAsset, WrittenFormReadsBackTheSame) {
    auto container = MakeContainer(Mode::Asset);
    const GameDataAssetPaths paths{"AIData/AIBin", "DataLists", ""};
    const std::string text = GameDataAsset::ToJson(*container, paths);
    GameDataAssetPaths readPaths;
    auto again = GameDataAsset::FromJson(text, "Again", &readPaths);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(readPaths, paths);
    // Comparing the two texts covers every field the writer emits, without needing equality on
    // containers. The paths are passed separately, and the empty third one has to survive too.
    EXPECT_EQ(GameDataAsset::ToJson(*again, paths), text);
}

}  // namespace
}  // namespace game
