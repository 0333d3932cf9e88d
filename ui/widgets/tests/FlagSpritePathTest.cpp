/*
 * Checks how a country code becomes the path of a flag sprite, first with the packaged resources,
 * then with an empty root and a damaged list. A code is trimmed, upper-cased and looked up in the
 * list, and one that is not found gives the world flag WW.
 */
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"
#include "tests/support/TestData.h"
#include "ui/widgets/FlagSpritePath.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class FlagSpritePathTest : public testsupport::EngineTest {
protected:
    void UsePackaged() { engine::Resources::SetRoot(testsupport::PackagedResRoot().string()); }
    ~FlagSpritePathTest() override { engine::Resources::SetRoot(previous_); }
    // Set while the fixture is built, before UsePackaged can change the root, so the destructor
    // puts back the earlier value and later tests do not inherit the packaged one.
    std::string previous_ = engine::Resources::Root();
};

// The packaged list is the 253 flags the game draws from: the two-letter countries less five, the EU, Kosovo,
// the world and six continents, each with its sprite.
TEST_F(FlagSpritePathTest, PackagedListHasEveryFlagWithItsSprite) {
    UsePackaged();
    const auto& codes = game::FlagCodes();
    // A code listed twice would make the set smaller than the list.
    const std::set<std::string> unique(codes.begin(), codes.end());
    EXPECT_EQ(codes.size(), 253u);
    EXPECT_EQ(unique.size(), codes.size());
    for (const char* kept : {"EU", "XK", "WW", "US", "CN", "ZW"}) EXPECT_TRUE(unique.count(kept)) << kept;
    for (const char* left : {"AQ", "BQ", "EH", "MF", "SH"}) EXPECT_FALSE(unique.count(left)) << left;
    for (const auto& code : codes)
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(game::FlagSpritePath(code))) << code;
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
}

TEST_F(FlagSpritePathTest, UnknownOrMalformedCodesShowTheWorldFlag) {
    UsePackaged();
    const std::string world = "Textures/Icon_Country/Flag/WW@3x";
    const struct {
        const char* code;
        std::string path;
    } cases[] = {
        {"US", "Textures/Icon_Country/Flag/US@3x"},
        {"us", "Textures/Icon_Country/Flag/US@3x"},
        {" gb\r", "Textures/Icon_Country/Flag/GB@3x"},
        {"", world},
        {"AQ", world},  // not a flag of the list
        {"ZZ", world},
        {"U", world},
        {"USAX", world},
        {"U1", world},
        {"../../Secret", world},
    };
    for (const auto& c : cases) EXPECT_EQ(game::FlagSpritePath(c.code), c.path) << '"' << c.code << '"';
}

TEST_F(FlagSpritePathTest, MissingOrDamagedListIsLoggedAndFallsBack) {
    {
        testsupport::TempResRoot empty;
        EXPECT_EQ(game::FlagSpritePath("US"), "Textures/Icon_Country/Flag/WW@3x");
        EXPECT_TRUE(game::FlagCodes().empty());
        EXPECT_TRUE(log.Contains("FlagSpritePath", engine::LogLevel::Warning));
    }
    // Drops the warning of the first half, so the count below belongs to the parse alone.
    log.Clear();
    // The header and the blank line are skipped silently. "us", "  de " and "xk" are trimmed and
    // upper-cased, while U (too short), EURO (too long) and F1 (a digit) cost one warning each,
    // which makes three.
    const auto codes = game::ParseFlagCodes("# header\nus\n\n  de \r\nU\nEURO\nF1\nxk");
    EXPECT_EQ(codes, (std::vector<std::string>{"US", "DE", "XK"}));
    EXPECT_EQ(log.WarningCount(), 3u) << log.Text();
}

}  // namespace
