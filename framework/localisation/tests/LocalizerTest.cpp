/*
 * Exercises the main localiser against the packaged tables, with a few checks on the dialogue one.
 * Covered are start-up, merging of tables with different column orders, the saved language,
 * plurals and the right-to-left flow. The localisers keep static state, so a language or table set
 * within a test stays in force for its later lines. Many expected texts come from the packaged CSV
 * files and must change along with them.
 */
#include "framework/FileCache.h"
#include "framework/localisation/DialogLocalizer.h"
#include "framework/localisation/Localizer.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// Shares no column order with the packaged main table on purpose.
constexpr const char* kTable = R"(KEY,AR,English
coin,"عملة",Coin
multi,"سطر\nسطر","Line one\nLine two, ""quoted"""
lonely
gem-plural-one,جوهرة,One gem
gem-plural-many,جواهر,{0} gems
gem,جوهرة,Gem
)";

class LocalizerTest : public testsupport::FrameworkTest {};

TEST_F(LocalizerTest, StartsInEnglishFromThePackagedTable) {
    EXPECT_EQ(Localizer::Language(), "English");
    EXPECT_EQ(Localizer::GetLanguages(), (std::vector<std::string>{"English", "AR", "Spanish"}));
    EXPECT_EQ(Localizer::GetLanguageIndex(), 0);
    EXPECT_EQ(Localizer::Get("Text_OK"), "OK");
    EXPECT_EQ(Localizer::Get("Text_Loading"), "Loading, please wait…");
    EXPECT_EQ(Localizer::Get("Text_TwoLines"), "First line\nSecond line");
    EXPECT_EQ(Localizer::Get("missing", false), std::nullopt);
    EXPECT_EQ(Localizer::Get("missing", true), "missing");
}

TEST_F(LocalizerTest, LaterTablesWithAnotherColumnOrderReadTheRightColumn) {
    // The second source names its columns in its own header, yet both tables must read correctly
    // through the shared column order.
    Localizer::AddDynamicSources({"Localizations/LocalizationGameData", "Localizations/DialogLocalization"});
    EXPECT_EQ(Localizer::GetLanguages(), (std::vector<std::string>{"English", "AR", "Spanish"}));  // the last table's
    EXPECT_EQ(Localizer::Get("Text_Stage"), "Stage {0}");
    EXPECT_EQ(Localizer::Get("Dialog_Intro_2"), "Stay close to me.");
    EXPECT_EQ(Localizer::Get("Text_OK"), "OK");
    // Both sources bring a "KEY" row, and the second one is refused as a repeat, which gives
    // exactly one warning.
    EXPECT_EQ(log.Count("**** AddDynamicSources Repeat Key KEY", engine::LogLevel::Warning), 1u);
    Localizer::Language("AR");
    EXPECT_EQ(Localizer::Get("Text_Stage"), "المرحلة {0}");
    // The index refers to the last header loaded, where AR stands second.
    EXPECT_EQ(Localizer::GetLanguageIndex(), 1);
}

TEST_F(LocalizerTest, RepeatedDynamicKeysKeepTheFirstRow) {
    // Loading the same source twice makes each of its keys a repeat, and the rows from the first
    // pass stay.
    Localizer::AddDynamicSources({"Localizations/DialogLocalization", "Localizations/DialogLocalization"});
    EXPECT_EQ(log.Count("**** AddDynamicSources Repeat Key Dialog_Intro_1", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(Localizer::Get("Dialog_Intro_1"), "Pilot, the enemy fleet is here.");
    Localizer::UnloadDynamics();
    // With the dynamic rows gone, the static table has no such key, so the lookup finds nothing.
    EXPECT_EQ(Localizer::Get("Dialog_Intro_1", false), std::nullopt);
}

TEST_F(LocalizerTest, LanguageChangeEventOnlyOnAChangeAndTheChoiceIsKept) {
    std::vector<std::string> seen;
    auto sub = Localizer::OnLanguageChangeEvent().Subscribe([&](const std::string& l) { seen.push_back(l); });
    // Neither the current language nor an empty one counts as a change, so no event may arrive.
    Localizer::Language("English");
    Localizer::Language("");
    EXPECT_TRUE(seen.empty());
    Localizer::Language("Spanish");
    EXPECT_EQ(seen, (std::vector<std::string>{"Spanish"}));
    EXPECT_EQ(Localizer::Get("Text_OK"), "Aceptar");
    EXPECT_TRUE(log.Contains("set language : Spanish"));
    EXPECT_EQ(FileCache::LoadString("lg.locale", ""), "Spanish");

    // The reset runs the hooks that clear the localisers' state, but the choice lives in the file
    // cache, so the next use picks Spanish up again.
    engine::Runtime::Reset();  // a restart reads the saved choice
    EXPECT_EQ(Localizer::Language(), "Spanish");
    // The dialogue table was never told about Spanish; it reads the same settings key when it
    // loads.
    EXPECT_EQ(DialogLocalizer::Get("Dialog_Speaker_Commander", true), "Comandante");
}

TEST_F(LocalizerTest, PackagedTablesAreComplete) {
    for (const char* path :
         {"Localization", "Localizations/LocalizationGameData", "Localizations/DialogLocalization"}) {
        std::optional<std::string> text = Localizer::LoadAsset(path);
        ASSERT_TRUE(text.has_value()) << path;
        CsvTable table;
        // Parses directly instead of through Localizer::LoadData, which fills missing cells with
        // the key and would hide the gaps this test looks for.
        CsvSerialization().Deserialize(*text, table);
        const CsvTable::Cells* header = table.Find("KEY");
        ASSERT_NE(header, nullptr) << path;
        EXPECT_NE(std::find(header->begin(), header->end(), "English"), header->end()) << path;
        EXPECT_NE(std::find(header->begin(), header->end(), "AR"), header->end()) << path;
        for (const auto& [key, cells] : table.rows()) {
            EXPECT_EQ(cells.size(), header->size()) << path << " " << key;
            for (const std::string& cell : cells) EXPECT_FALSE(cell.empty()) << path << " " << key;
        }
    }
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
}

TEST_F(LocalizerTest, UnknownLanguageAnswersKeys) {
    // No header has this name, so the index becomes -1 and lookups return the token, even with
    // false as the second argument.
    Localizer::Language("Klingon");
    EXPECT_EQ(Localizer::GetLanguageIndex(), -1);
    EXPECT_EQ(Localizer::Get("Text_OK", false), "Text_OK");
}

TEST_F(LocalizerTest, CsvTableCases) {
    CsvTable table;
    // The raw string holds a backslash and an n, which LoadData turns into a newline, while
    // doubled quotes are read as one.
    Localizer::LoadData(kTable, table);
    ASSERT_NE(table.Find("multi"), nullptr);
    // Rows are stored in the column order of the first table ("English", "AR", "Spanish"): find English by name.
    EXPECT_EQ((*table.Find("multi"))[0], "Line one\nLine two, \"quoted\"");
    // This row has a key and no cells, so its columns are filled with the key.
    EXPECT_EQ((*table.Find("lonely"))[0], "lonely");
    EXPECT_EQ((*table.Find("coin"))[1], "عملة");

    CsvTable noHeader;
    // The table starts with a row to show that text without a "KEY" row empties it rather than
    // leaving old data.
    noHeader.Set("old", {"x"});
    Localizer::LoadData("a,b\nc,d\n", noHeader);
    EXPECT_TRUE(noHeader.empty());
    // The failed load returned before touching the header, so the one from kTable still counts.
    EXPECT_EQ(Localizer::GetLanguages(), (std::vector<std::string>{"AR", "English"}));  // the last header loaded
}

TEST_F(LocalizerTest, Plurals) {
    struct Case {
        int count;
        const char* expected;
    };
    // 1 and -1 take the "one" form, 3 the "two" form, 0 and 7 the "many" form. The {0} is still
    // there because GetPlural does not insert the count.
    const Case cases[] = {{1, "{0} item"}, {-1, "{0} item"}, {3, "{0} items"}, {0, "{0} items"}, {7, "{0} items"}};
    for (const Case& c : cases) EXPECT_EQ(Localizer::GetPlural(c.count, "Text_Item"), c.expected) << c.count;
    EXPECT_EQ(Localizer::GetPlural(1, "Text_Gold"), "Gold");  // no plural row: the token's own text
}

TEST_F(LocalizerTest, RightToLeftFlow) {
    EXPECT_EQ(Localizer::GetARText("one two", 100, 10), "one two");  // not AR
    Localizer::Language("AR");
    EXPECT_TRUE(Localizer::IsRightToLeft());
    EXPECT_EQ(Localizer::GetARText("", 100, 10), "");
    // capacity = 20 × 1.85 / 10 − 1 = 2.7: a word that does not fit closes the line, even an empty one.
    EXPECT_EQ(Localizer::ReflowRightToLeft("aa bb", 20, 10), "aa \nbb");
    // "abcd" alone exceeds 2.7, so the still empty line is closed first and the result begins with
    // a line break.
    EXPECT_EQ(Localizer::ReflowRightToLeft("abcd ef", 20, 10), "\nabcd\nef");
    // capacity = 100 × 1.85 / 10 − 1 = 17.5
    EXPECT_EQ(Localizer::ReflowRightToLeft("one two three", 100, 10), "three two one ");
    // Under AR this gives the same result as the direct call. The checked lengths are 3, 4 + 3 and
    // 8 + 5 = 13, all below 17.5, so everything stays on one line, and the space after "one"
    // remains.
    EXPECT_EQ(Localizer::GetARText("one two three", 100, 10), "three two one ");
}

}  // namespace
}  // namespace game
