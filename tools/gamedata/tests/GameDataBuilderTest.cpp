/*
 * Tests the builder that turns CSV rows into a loaded container. Rows go in by table number and
 * row index, Build packs them, and the checks read cells, elements and links back through the
 * container's getters.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/GameDataBuilder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::GameDataBuilder;

class GameDataBuilderTest : public testsupport::EngineTest {};

TEST_F(GameDataBuilderTest, RowsSitAtTheirIndexUnderThePackagedHeaders) {
    // Row 2 of table 3 is the only one given, so rows 0 and 1 become fillers and the count is 3.
    // Its cell 12, "Green", resolves to row 1 of table 29, and "Item/eGold|5|0" to table 11, row
    // 4, values 5 and 0.
    auto kesh = GameDataBuilder(false)
                    .Row(29, 1, "Green,Rare_Name_Green")
                    .Row(11, 4, "eGold,Item_Name_4,Item_Desc_4")
                    .Row(3, 2, "Sword,N,D,0,0,Q,7,100,12,30,0,0,100,Green,,1,0,1,2,3,4,Item/eGold|5|0")
                    .Build();
    ASSERT_TRUE(kesh);
    EXPECT_TRUE(kesh->HadLoaded());
    EXPECT_EQ(kesh->GetGameDataCount(3), 3);
    EXPECT_EQ(kesh->GetGameDataInt(3, 2, 6), 100);
    EXPECT_EQ(kesh->GetGameDataInt(3, 0, 6), 0);  // a filler row reads as blank
    EXPECT_EQ(kesh->GetGameDataElement(3, 2, 12), std::make_pair(29, 1));
    EXPECT_EQ(kesh->GetGameDataLink(3, 2, 0), std::make_optional(GameDataContainer::Link{11, 4, 5, 0}));
    EXPECT_EQ(kesh->GetGameDataCount(54), 0);  // every packaged table is there
}

TEST_F(GameDataBuilderTest, OwnHeadersAndTablesPastThePackagedOnes) {
    auto vorn = GameDataBuilder(true).Header(90, "@type,Int,String").Rows(90, "A,1,x\nB,2,y").Build();
    ASSERT_TRUE(vorn);
    EXPECT_TRUE(vorn->bVornGameData);
    EXPECT_EQ(vorn->GetGameDataCount(90), 2);
    EXPECT_EQ(vorn->GetGameDataString(90, 1, 1), "y");
}

TEST_F(GameDataBuilderTest, RowsThatDoNotPackFailTheTest) {
    GameDataBuilder builder(false);
    builder.Header(90, "@type,Int").Rows(90, "A,one");
    // Declared outside the macro so that the result can still be checked after the expected
    // failure.
    engine::Ref<GameDataContainer> built;
    EXPECT_NONFATAL_FAILURE(built = builder.Build(), "\"one\" is not an integer");
    EXPECT_FALSE(built);
}

}  // namespace
}  // namespace game
