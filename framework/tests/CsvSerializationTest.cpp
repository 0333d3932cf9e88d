/*
 * Checks CSV reading at three levels: one line into fields, text into lines, and whole text into a
 * keyed table or a plain list of rows.
 */
#include "framework/CsvSerialization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvSerializationTest, ParsesLineFields) {
    struct Case {
        const char* line;
        Fields fields;
    };
    // Unquoted fields are trimmed, doubled quotes inside a quoted field become one, and text after
    // a closing quote is dropped, so "x"y gives x. A trailing comma adds an empty field, and an
    // empty line still gives one.
    const Case cases[] = {
        {R"(a,"b, ""c""",d)", {"a", R"(b, "c")", "d"}},
        {"  a  , b ", {"a", "b"}},
        {"a,", {"a", ""}},
        {",x", {"", "x"}},
        {"", {""}},
        {R"(k,"")", {"k", ""}},
        {R"(k,")", {"k", "\""}},  // a lone quote mark is kept, not unwrapped
        {R"(k,"x"y,z)", {"k", "x", "z"}},
        {"k,\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85,\xE2\x9C\x93", {"k", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xE2\x9C\x93"}},
    };
    CsvSerialization csv;
    for (const Case& c : cases) EXPECT_EQ(csv.ParseLine(c.line), c.fields) << c.line;
}

TEST(CsvSerializationTest, ReadsTablesWithAnyLineEnd) {
    const std::string text =
        "KEY,English,Arabic\r\nhello,Hello,\"Mar,haba\"\rbye\n,skipped\n\nlong,a,b,c\r\nhello,Hi,Ahlan\n";
    CsvSerialization csv;
    CsvTable table;
    table.Set("stale", {"x"});
    csv.Deserialize(text, table);
    EXPECT_FALSE(table.Contains("stale"));
    // The rows left are KEY, hello, bye and long; the blank line and the row with an empty key are
    // skipped.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(*table.Find("KEY"), (Fields{"English", "Arabic"}));
    EXPECT_EQ(*table.Find("hello"), (Fields{"Hi", "Ahlan"}));  // repeated key replaces the row in place
    EXPECT_EQ(table.rows()[1].first, "hello");
    EXPECT_EQ(*table.Find("bye"), (Fields{"bye", "bye"}));  // a key alone fills every cell with the key
    // The header has two value columns, so the third value, c, is cut off.
    EXPECT_EQ(*table.Find("long"), (Fields{"a", "b"}));
}

TEST(CsvSerializationTest, SplitsLinesLikeATextReader) {
    // A line end that closes the text adds no empty last line.
    EXPECT_EQ(CsvSerialization::SplitLines("a\r\nb\rc\n"), (std::vector<std::string_view>{"a", "b", "c"}));
    EXPECT_EQ(CsvSerialization::SplitLines("a\n\nb"), (std::vector<std::string_view>{"a", "", "b"}));
    std::vector<std::vector<std::string>> list;
    // The blank line that SplitLines keeps is skipped here, leaving two rows.
    CsvSerialization().DeserializeAsArray("a,b\n\nc", list);
    EXPECT_EQ(list, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
}

}  // namespace
}  // namespace game
