#include "tests/support/PinnedFields.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A pin that holds under GAME_WRITE_PINS records its fields; once the state moves, the failure names the first
// field that changed, with both values, and a pin with no record says where the record would be.
TEST(PinnedFieldsTest, AMovedPinNamesItsFirstChangedField) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "pinned-fields-test";
    std::filesystem::remove_all(scratch);
    const auto state = [&](float y, int hp) {
        testsupport::PinnedFields fields(scratch);
        fields.Add("#0 x", 1.5f);
        fields.Add("#0 y", y);
        fields.Add("#0 hp", hp);
        return fields;
    };
    const testsupport::PinnedFields none = state(2.25f, 30);
    const std::string unrecorded = none.Moved("Road", 7, 9);
    EXPECT_NE(unrecorded.find("no fields are recorded"), std::string::npos) << unrecorded;

    ASSERT_EQ(setenv("GAME_WRITE_PINS", "1", 1), 0);
    EXPECT_EQ(state(2.25f, 30).Moved("Road", 9, 9), "");
    unsetenv("GAME_WRITE_PINS");
    EXPECT_EQ(testsupport::ReadTextFile(scratch / "Road.txt"), "#0 x: 1.5\n#0 y: 2.25\n#0 hp: 30\n");

    const std::string moved = state(2.5f, 29).Moved("Road", 8, 9);
    EXPECT_NE(moved.find("9 is now 8"), std::string::npos) << moved;
    EXPECT_NE(moved.find("was \"#0 y: 2.25\" and is now \"#0 y: 2.5\""), std::string::npos) << moved;
    std::filesystem::remove_all(scratch);
}

}  // namespace
