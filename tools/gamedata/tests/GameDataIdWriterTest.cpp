/*
 * Tests the writer that turns a container's table and column names into an enumeration. Containers
 * are filled by hand with AddTable, so no CSV folder is involved, and the generated text or the
 * error list is compared literally.
 */
#include "tools/gamedata/GameDataIdWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// Gives each column the type Int so that types stays as long as typeExports. The table's number is
// its position in gameDataElements, so the order of the calls matters.
void AddTable(GameDataContainer& c, std::string name, std::vector<std::string> exports) {
    auto table = std::make_unique<DataTypeElement>();
    table->dataName = std::move(name);
    table->typeExports = std::move(exports);
    table->types.resize(table->typeExports.size(), DataType::ElementTypeInt);
    c.gameDataElements.push_back(std::move(table));
}

TEST(GameDataIdWriterTest, NamesTablesByNumberAndColumnsByPosition) {
    GameDataContainer c;
    // The empty second export gets no enumerator but still takes up its position, so MaxPower_int
    // is 2 and not 1.
    AddTable(c, "MainOption", {"Bgm_String", "", "MaxPower_int"});
    AddTable(c, "StageShow", {"Name_String", "Icon_Sprite", "Expend_int"});
    std::string text;
    std::vector<std::string> errors;
    ASSERT_TRUE(GameDataIdWriter::Write(c, "GameDataId", "GameData", text, errors));
    // Column values restart at 0 for each table, so several enumerators share a value:
    // GD_TYPE_MainOption and GD_ID_MainOption_Bgm_String are both 0.
    EXPECT_NE(text.find("enum class GameDataId : int {\n"
                        "    GD_TYPE_MainOption = 0,\n"
                        "    GD_ID_MainOption_Bgm_String = 0,\n"
                        "    GD_ID_MainOption_MaxPower_int = 2,\n"
                        "    GD_TYPE_StageShow = 1,\n"
                        "    GD_ID_StageShow_Name_String = 0,\n"
                        "    GD_ID_StageShow_Icon_Sprite = 1,\n"
                        "    GD_ID_StageShow_Expend_int = 2,\n"
                        "};"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("namespace game {"), std::string::npos);
}

TEST(GameDataIdWriterTest, RefusesNamesThatCannotBeEnumerators) {
    struct Case {
        const char* table;
        std::vector<std::string> exports;
        const char* error;
    };
    // A repeated column is reported at its second use, column 1. The last table has no columns, so
    // its error concerns the table name alone and gives no column.
    const Case cases[] = {
        {"Items", {"Price Int"}, "GameData: table Items, column 0: \"GD_ID_Items_Price Int\" is not an identifier"},
        {"Items", {"A_Int", "A_Int"}, "GameData: table Items, column 1: GD_ID_Items_A_Int is named twice"},
        {"Item-s", {}, "GameData: table Item-s: \"GD_TYPE_Item-s\" is not an identifier"},
    };
    for (const Case& k : cases) {
        GameDataContainer c;
        AddTable(c, k.table, k.exports);
        std::string text;
        std::vector<std::string> errors;
        EXPECT_FALSE(GameDataIdWriter::Write(c, "GameDataId", "GameData", text, errors));
        // Stops the test here if the count is wrong, since the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << k.error;
        EXPECT_EQ(errors[0], k.error);
    }
}

}  // namespace
}  // namespace game
