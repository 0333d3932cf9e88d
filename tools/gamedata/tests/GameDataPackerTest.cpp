/*
 * Tests the packer against real files. Each test starts from a temporary folder holding two
 * tables, a Container.json and an AI list, packs it, and then checks either the container, the
 * packed text or the error. The tables refer to each other by name, so the expected values depend
 * on the row order in the constants below.
 */
#include "tools/gamedata/GameDataPacker.h"

#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// The comment line and the empty line take no row index: Gold is 0, Gem 1 and Box 2. Box needs its
// empty Icon cell, because links start only after one cell per column. Gem's weight is already in
// byte form, which is accepted beside decimals.
constexpr const char* kItems = R"(# row = item type
@name,Name,Price,Tint,Weight,Icon
@export,Name_String,Price_Int,Tint_Color32,Weight_Float,Icon_Sprite
@type,String,Int,Color32,Float,Sprite
@property,,,,,
Gold,"Gold, shiny",10,"255,200,0,255",1.5,Gold-|-|-UI/Atlas/Items
Gem,Gem,,"0,0,255,255",00-00-80-3F,

Box,Box,3,"1,2,3,4",-2,,Items/Gold|5|1,Items/Gem|2|0
)";

// The @property cell names the table in which a Data column looks up its rows, so "Gold" under
// Goods means row 0 of Items. Second leaves both cells empty to cover a reference to nothing.
constexpr const char* kShops = R"(@name,Goods,Boss
@type,Data,Ai
@property,Items,
First,Gold,Straight
Second,,
)";

// Holds exactly one curve, so 0 is the only valid curve index; the error case with curve 1 relies
// on that.
constexpr const char* kContainer = R"({"bVornGameData": true, "AiAsset": {"$asset": "AIData/AIBin"},
 "AnimationCurves": [{"keys": []}]})";

// The name "Straight" is what the Ai cell of the First row refers to.
constexpr const char* kAis = R"({"$type": "AIDataStruct", "allAIs": [{"name": "Straight"}]})";

class PackerTest : public testsupport::EngineTest {
protected:
    // Also called directly by the error test to get a fresh folder for each case, so it has to
    // clear whatever an earlier call left behind.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // ctest runs each case as its own process at the same time: the folder must be theirs alone.
        root = fs::temp_directory_path() / fmt::format("gamedata_pack_{}_{}", ::getpid(),
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Tables");
        fs::create_directories(root / "AIData");
        Write("Tables/0_Items.csv", kItems);
        Write("Tables/1_Shops.csv", kShops);
        Write("Tables/Container.json", kContainer);
        Write("AIData/AIBin.json", kAis);
    }
    void TearDown() override {
        fs::remove_all(root);
        testsupport::EngineTest::TearDown();
    }

    // Binary mode keeps the text byte for byte on disk, with no line-end conversion.
    void Write(const std::string& name, std::string_view text) { std::ofstream(root / name, std::ios::binary) << text; }

    GameDataPacker::Result Pack() { return GameDataPacker::Pack(root / "Tables", root); }

    // The one error of a pack, with the folder cut off.
    std::string OnlyError() {
        // With no error or several, returns a summary of them all instead, so a failed comparison
        // shows what was reported.
        const auto result = Pack();
        if (result.errors.size() != 1)
            return fmt::format("{} errors: {}", result.errors.size(), fmt::join(result.errors, "; "));
        // The folder differs by process and test, so it is removed to leave text such as
        // "2_Extra.csv:2:2: ..." that a case can spell out.
        const std::string prefix = (root / "Tables").string() + "/";
        const std::string& e = result.errors.front();
        return e.starts_with(prefix) ? e.substr(prefix.size()) : e;
    }

    fs::path root;
};

TEST_F(PackerTest, PacksTablesCellsAndLinks) {
    auto result = Pack();
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    GameDataContainer& c = *result.container;
    EXPECT_TRUE(c.bVornGameData);
    EXPECT_EQ(result.paths.AiAsset, "AIData/AIBin");
    ASSERT_EQ(c.TableCount(), 2);
    EXPECT_EQ(c.GetGameData("Items")->typeExports[3], "Weight_Float");
    EXPECT_EQ(c.GetGameDataCount(0), 3);
    EXPECT_EQ(c.GetGameDataString(0, 0, 0), "Gold, shiny");
    // Gem's empty Price cell reads as 0.
    EXPECT_EQ(c.GetGameDataInt(0, 1, 1), 0);
    // 1.5 is 0x3FC00000 as a 32-bit float, stored with the lowest byte first.
    EXPECT_EQ(c.GetGameData(0, 0)->propertyValue[3], "00-00-C0-3F");
    EXPECT_EQ(c.GetGameDataFloat(0, 0, 3), 1.5f);
    EXPECT_EQ(c.GetGameDataFloat(0, 1, 3), 1.0f);
    EXPECT_EQ(c.GetGameDataFloat(0, 2, 3), -2.0f);
    EXPECT_EQ(c.GetGameDataColor(0, 0, 2).g, 200);
    EXPECT_EQ(c.GetGameDataSprite(0, 0, 4), std::optional<std::string_view>("UI/Atlas/Items[Gold]"));
    EXPECT_EQ(c.GetGameDataLinkCount(0, 2), 2);
    // A link reads as table, row, then its two values: "Items/Gold|5|1" becomes 0, 0, 5, 1.
    EXPECT_EQ(c.GetGameDataLink(0, 2, 0), std::make_optional(GameDataContainer::Link{0, 0, 5, 1}));
    EXPECT_EQ(c.GetGameDataLink(0, 2, 1), std::make_optional(GameDataContainer::Link{0, 1, 2, 0}));
    EXPECT_EQ(c.GetGameDataElement(1, 0, 0), std::make_pair(0, 0));
    // An empty Data cell still knows its table, 0, but has row -1.
    EXPECT_EQ(c.GetGameDataElement(1, 1, 0), std::make_pair(0, -1));
    EXPECT_EQ(c.GetGameData(1, 1)->typeName, 1);
}

TEST_F(PackerTest, PackedTextReadsBackAsTheSameContainer) {
    std::string text;
    std::vector<std::string> errors;
    ASSERT_TRUE(GameDataPacker::PackText(root / "Tables", root, text, errors));
    auto again = GameDataAsset::FromJson(text, "Packed");
    ASSERT_NE(again, nullptr);
    again->LoadData(false);
    EXPECT_EQ(again->GetGameDataLink(0, 2, 0), std::make_optional(GameDataContainer::Link{0, 0, 5, 1}));
    // Packing the same folder twice must give identical text, because gamedata_pack --check
    // compares the packed file with a new pack byte for byte.
    std::string second;
    ASSERT_TRUE(GameDataPacker::PackText(root / "Tables", root, second, errors));
    EXPECT_EQ(second, text);
}

TEST_F(PackerTest, ErrorsNameFileLineAndColumn) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"2_Extra.csv", "@type,Int\nA,x1\n", "2_Extra.csv:2:2: \"x1\" is not an integer"},
        {"2_Extra.csv", "@type,Int,Number\n", "2_Extra.csv:1:3: unknown column type \"Number\""},
        {"2_Extra.csv", "@type,Float\n\nA,1.5.2\n", "2_Extra.csv:3:2: \"1.5.2\" is not a number"},
        {"2_Extra.csv", "@type,Color32\nA,\"1,2,3\"\n",
         "2_Extra.csv:2:2: \"1,2,3\" is not a colour of four bytes r,g,b,a"},
        {"2_Extra.csv", "@type,Sprite\nA,x-|-|-y-|-|-z\n",
         "2_Extra.csv:2:2: \"x-|-|-y-|-|-z\" is not <sprite>-|-|-<atlas address>"},
        {"2_Extra.csv", "@type,AnimationCurve\nA,1\n", "2_Extra.csv:2:2: curve 1 is not in the container's 1 curves"},
        {"1_Shops.csv", "@type,Data\n@property,Items\nA,Silver\n",
         "1_Shops.csv:3:2: no row \"Silver\" in table \"Items\""},
        {"1_Shops.csv", "@type,Data\n@property,Goods\n",
         "1_Shops.csv:2:2: the element column names no table \"Goods\""},
        {"1_Shops.csv", "@type,Int\nA,1,Goods/Gold|1\n", "1_Shops.csv:2:3: link to a missing table \"Goods\""},
        {"1_Shops.csv", "@type,Int\nA,1,Items/Gem|1,Items/Silver|1\n",
         "1_Shops.csv:2:4: link to a missing row \"Silver\" of table \"Items\""},
        {"1_Shops.csv", "@type,Int\nA,1,Items/Gem|one\n", "1_Shops.csv:2:3: link value \"one\" is not an integer"},
        {"1_Shops.csv", "@type,Ai\nA,Nobody\n", "1_Shops.csv:2:2: no AI named \"Nobody\""},
        {"1_Shops.csv", "@type,Int\n,1\n", "1_Shops.csv:2:1: a row without a name"},
        {"1_Shops.csv", "@types,Int\n", "1_Shops.csv:1:1: unknown header line @types"},
        {"1_Shops.csv", "@type,Int,Int\nA,1,\"2\n", "1_Shops.csv:2:3: a quoted cell does not end on its line"},
        {"4_Gap.csv", "", "4_Gap.csv:1:1: table number 4 where 3 is expected: numbers run from 0 without gaps"},
        {"Stray.csv", "", "Stray.csv:1:1: a table file is named <number>_<name>.csv"},
    };
    for (const Case& c : cases) {
        // Without a fresh folder, the bad file of the previous case would add its own error and
        // OnlyError would no longer find just one.
        SetUp();
        // Fills number 2 with an empty table, so that 3 is the next number expected and 4 leaves a
        // gap.
        if (std::string_view(c.file) == "4_Gap.csv") Write("Tables/2_Extra.csv", "");
        Write(std::string("Tables/") + c.file, c.text);
        EXPECT_EQ(OnlyError(), c.error) << c.text;
    }
}

TEST_F(PackerTest, FloatCellsAreWrittenAsTheirBytes) {
    EXPECT_EQ(GameDataPacker::FloatCell(1.0f), "00-00-80-3F");
    // The sign is the top bit, so it shows in the last byte: -2.0 is 0xC0000000.
    EXPECT_EQ(GameDataPacker::FloatCell(-2.0f), "00-00-00-C0");
    // 0.1 has no exact binary form; the nearest float is 0x3DCCCCCD.
    EXPECT_EQ(GameDataPacker::FloatCell(0.1f), "CD-CC-CC-3D");
}

}  // namespace
}  // namespace game
