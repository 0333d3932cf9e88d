/*
 * Feeds the loader with single text values, hand-made records and byte streams and checks what it
 * stores. A loaded condition or action does not hold its values: its data vector holds keys into
 * the int, string or array pool, and the tests read back through these keys or through IntParam
 * and StringParam. Records with faulty entries load with warnings and default values, whereas a
 * damaged stream leaves the library empty.
 */
#include "battle/ai/tests/AITestSupport.h"
#include "bullets/clip/VelkBinaryReader.h"

#include <string>
#include <vector>

namespace {

using namespace aitest;
using game::AIConnectionType;
using game::AIElementType;

class AILoader : public AIFixture {};

struct TextCase {
    AIElementType kind;
    const char* text;
    std::vector<std::int32_t> stored;  // one int for the int pool, the array otherwise
};

TEST_F(AILoader, TextValuesByKind) {
    // An int must fill its whole text, blanks around it and a sign allowed: "12a" and a number too
    // large for 32 bits both give 0. A list value keeps its second field, so "Dir,2" gives 2. An
    // animation action keeps two fields: "3,4,5" loses the 5, and "3" alone gives 0, 0. In an
    // array a bad element becomes 0 without disturbing its neighbours.
    const std::vector<TextCase> cases = {
        {AIElementType::eTypeInt, "12a", {0}},
        {AIElementType::eTypeInt, " -7 ", {-7}},
        {AIElementType::eTypeInt, "+5", {5}},
        {AIElementType::eTypeInt, "99999999999", {0}},
        {AIElementType::eTypeAIType, "3", {3}},
        {AIElementType::eTypeList, "Dir,2", {2}},
        {AIElementType::eTypeList, "Dir,x", {0}},
        {AIElementType::eTypeAniAction, "3", {0, 0}},
        {AIElementType::eTypeAniAction, "3,4,5", {3, 4}},
        {AIElementType::eTypeArray, "1,x, 3", {1, 0, 3}},
    };
    for (const TextCase& c : cases) {
        game::AIBase base;
        ASSERT_TRUE(Library().InitCondActionData(c.text, base, static_cast<int>(c.kind)));
        ASSERT_EQ(base.vectorData.size(), 1u);
        // This is the position in the pool, not the value. The kind decides which pool it belongs
        // to, so the same key can mean different things for two kinds.
        const int key = base.vectorData[0];
        if (c.kind == AIElementType::eTypeAniAction || c.kind == AIElementType::eTypeArray)
            EXPECT_EQ(Library().GetMapBaseDataArray().at(key), c.stored) << c.text;
        else
            EXPECT_EQ(Library().GetMapBaseDataInt32().at(key), c.stored[0]) << c.text;
    }
    game::AIBase text;
    // Texts go to the string pool untouched: the blanks that an int would lose are kept here.
    Library().InitCondActionData(" as is ", text, static_cast<int>(AIElementType::eTypeAIGroup));
    EXPECT_EQ(Library().GetMapBaseDataString().at(text.vectorData[0]), " as is ");
    game::AIBase unknown;
    // An unknown kind is refused and adds no key.
    EXPECT_FALSE(Library().InitCondActionData("1", unknown, 9));
    EXPECT_TRUE(unknown.vectorData.empty());
}

// Shows how a record's parts map onto the loaded blocks and how the pools are shared by all AIs of
// one load. Of the connection numbers 1, 0 and 2 used here, 1 gives eAnd and the other two give
// eOr.
TEST_F(AILoader, RecordTypesConnectionsKeysAndElseLists) {
    game::AIDataStruct& record = *Record({
        AI("First", {G("Start", {B({C(2, {"eLess,5", "7"}, 1), C(2, {"eLess,5", "8"}, 0), C(0, {}, 2)}, {A(10, {"4"})},
                                   {A(0, {"Start"})})})}),
        AI("Second", {G("Start", {B({C(4, {"30", "100"})}, {})})}),
    });
    // A repeated id: the later entry's kinds hold for every block.
    game::AIParameter again;
    // Condition 4 is declared again with a single string parameter. The entry is appended before
    // the load, and the second AI's "30" then lands in the string pool.
    again.id = 4;
    again.paramValues = {game::AIParam{"only", game::AIDataType::eTypeString}};
    record.conditionList.push_back(again);
    Library().InitWithAssetData(&record);

    EXPECT_EQ(Library().GetMapCondTypes().at(4).typeList_, std::vector<AIElementType>{AIElementType::eTypeString});
    const auto& block = Library().GetVectorTypes().at(0).vectorStates_.at(0).vectorBlocks_.at(0);
    ASSERT_EQ(block.vectorConds_.size(), 3u);
    EXPECT_EQ(block.vectorConds_[0].connectionType_, AIConnectionType::eAnd);
    EXPECT_EQ(block.vectorConds_[1].connectionType_, AIConnectionType::eOr);
    EXPECT_EQ(block.vectorConds_[2].connectionType_, AIConnectionType::eOr);
    // The record's fail actions are the block's else list.
    EXPECT_EQ(block.vectorConfirmActions_.size(), 1u);
    ASSERT_EQ(block.vectorNoConfirmActions_.size(), 1u);
    EXPECT_EQ(Library().StringParam(block.vectorNoConfirmActions_[0], 0), "Start");
    // Keys run on across AIs: ints 5, 7, 5, 8, 4 came first.
    const auto& second = Library().GetVectorTypes().at(1).vectorStates_.at(0).vectorBlocks_.at(0).vectorConds_.at(0);
    // Each pool counts its own keys. The first AI's else action stored "Start" as string 0, so
    // "30" becomes string 1. The condition ends up with one key, since the later entry leaves room
    // for one parameter, and "100" is dropped.
    EXPECT_EQ(second.vectorData, std::vector<std::int32_t>{1});
    EXPECT_EQ(Library().StringParam(second, 0), "30");
    EXPECT_EQ(Library().IntParam(block.vectorConds_[1], 1), 8);
    // Five ints, all from the first AI: had condition 4 kept int parameters, the second AI would
    // have added more.
    EXPECT_EQ(Library().GetMapBaseDataInt32().size(), 5u);
}

// One record carries several faults, and each is expected to be reported once, with its place in
// the block, without stopping the load. Values that are present survive: action 2 keeps "name"
// though two of its three values are missing.
TEST_F(AILoader, MalformedRecordLogsOneLineEachAndReadsDefaults) {
    Load({AI("Bad",
             {G("Start", {B({C(2, {"eLess,5", "3"}), C(7, {}), C(2, {"3"})}, {A(99, {"x"}), A(2, {"name"})})})})});
    EXPECT_EQ(log.Count("block 0 action 0 has id 99, which has no type entry", engine::LogLevel::Warning), 1u)
        << log.Text();
    EXPECT_EQ(log.Count("block 0 condition 2 (id 2) has 1 values for 2 parameters", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count("parameter 0 \"3\" is a list value with one field", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count("block 0 action 1 (id 2) has 1 values for 3 parameters", engine::LogLevel::Warning), 1u);
    const auto& block = Library().GetVectorTypes().at(0).vectorStates_.at(0).vectorBlocks_.at(0);
    // The one-field list value reads as 0, and so does the next parameter, for which the record
    // has no value.
    EXPECT_EQ(Library().IntParam(block.vectorConds_[2], 0), 0);
    EXPECT_EQ(Library().IntParam(block.vectorConds_[2], 1), 0);
    EXPECT_EQ(Library().IntParam(block.vectorConfirmActions_[0], 0), 0);  // no position at all
    EXPECT_EQ(Library().StringParam(block.vectorConfirmActions_[1], 0), "name");
    // A machine built from it runs.
    game::AIMachine* m = Machine(0);
    RunFrames(3);
    EXPECT_TRUE(m->IsInit());
}

TEST_F(AILoader, NoRecordAndEmptyStreamLoadNothing) {
    Library().InitWithAssetData(nullptr);
    EXPECT_EQ(log.Count("AIDataManager Init Failed!", engine::LogLevel::Warning), 1u);
    game::VelkBinaryReader empty{std::string_view()};
    Library().InitWithRawData(empty);
    // This count takes in the line of the null record above, so the empty stream added one.
    EXPECT_EQ(log.Count("AIDataManager Init Failed!"), 2u);
    EXPECT_TRUE(Library().GetVectorTypes().empty());
    game::AIMachine* m = Machine(0);
    RunFrames(2);
    // With an empty library index 0 names no AI; the machine then stays uninitialised and its
    // frames pass without a run.
    EXPECT_FALSE(m->IsInit());
}

// Big-endian pieces of a hand-made stream.
std::string Be16(int v) {
    // The masks keep the low 16 bits, so a negative number goes out in two's complement: -2
    // becomes the bytes FF FE. Building from a character list also keeps zero bytes, at which a
    // plain C string would end.
    return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

// Each damaged stream is loaded over good content, and the check is that nothing of either remains
// and that one warning names the cause.
TEST_F(AILoader, DamagedStreamsLeaveTheLibraryEmpty) {
    const std::string packaged = testsupport::ReadPackagedText("AIData/AIBin_Raw.bytes");
    ASSERT_GT(packaged.size(), 100u);
    // One condition type (id 0, no parameters), no action types, one AI "A" with one group "G" and one block
    // holding one condition of id 3, which has no type.
    const std::string unknownId = Be16(1) + Be16(0) + Be16(0) + Be16(0) + Be16(1) + Be16(1) + "A" + Be16(1) + Be16(1) +
                                  "G" + Be16(1) + Be16(1) + Be16(0) + Be16(0) + std::string(1, '\0') + Be16(3);
    // One condition type with id 0 whose parameter count is -2.
    const std::string negative = Be16(1) + Be16(0) + Be16(-2);
    // The same small tree as above, but its condition has a type with one parameter, whose value
    // starts with a four-byte length. Four FF bytes read as -1.
    const std::string negativeArray = Be16(1) + Be16(0) + Be16(1) + Be16(6) + Be16(0) + Be16(1) + Be16(1) + "A" +
                                      Be16(1) + Be16(1) + "G" + Be16(1) + Be16(1) + Be16(0) + Be16(0) +
                                      std::string(1, '\0') + Be16(0) + std::string("\xFF\xFF\xFF\xFF", 4);
    struct Case {
        std::string bytes;
        const char* says;
    };
    const std::vector<Case> cases = {
        {packaged.substr(0, packaged.size() / 2), "end of data"},
        {packaged.substr(0, 3), "end of data"},
        {unknownId, "id 3 has no type entry"},
        {negative, "negative length -2"},
        {negativeArray, "negative length -1"},
    };
    for (const Case& c : cases) {
        log.Clear();
        game::VelkBinaryReader good(packaged);
        // Fills the library first; otherwise the emptiness checked below could simply be left over
        // from the case before.
        Library().InitWithRawData(good);
        ASSERT_FALSE(Library().GetVectorTypes().empty());
        game::VelkBinaryReader reader(c.bytes);
        Library().InitWithRawData(reader);
        EXPECT_TRUE(Library().GetVectorTypes().empty()) << c.says;
        EXPECT_TRUE(Library().GetMapBaseDataInt32().empty()) << c.says;
        EXPECT_EQ(log.Count("the AI stream is damaged at byte", engine::LogLevel::Warning), 1u) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
    // Every cut of the packaged stream fails cleanly.
    for (std::size_t n = 1; n < packaged.size(); n += 7) {
        game::VelkBinaryReader reader(std::string_view(packaged).substr(0, n));
        Library().InitWithRawData(reader);
        EXPECT_TRUE(Library().GetVectorTypes().empty()) << n;
    }
}

}  // namespace
