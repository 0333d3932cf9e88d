/*
 * Checks that data tables give the same answers as JSON-built and as protobuf-built containers,
 * and that the pieces around them keep their formats: the buffer asset, the schema, the file
 * scrambler, the type names and the typed table reader. Answers flattens a container into text so
 * that the two forms can be compared as strings. Packaged JSON serves for the broad comparisons,
 * small hand-made rows and bytes for the edge cases. Several type rules are checked by
 * static_assert and so fail the build, not the run.
 */
#include "framework/data/ABCrypto.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/data/GameDataProtoReflection.h"
#include "framework/data/GameDataTables.h"
#include "framework/data/TypeConverter.h"
#include "framework/data/tests/GameDataFixtures.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// Every answer of the container for every cell, link and table, as text, so two
// containers compare in one go (an error is an answer too).
std::string Answers(const GameDataContainer& c) {
    std::ostringstream out;
    // Runs one read and ends it with a semicolon, so that 1 then 23 cannot look like 12 then 3. A
    // throw is written as an exclamation mark and the exception's type name, so both containers
    // must fail in the same way.
    const auto answer = [&](auto&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            out << "!" << typeid(e).name();
        }
        out << ";";
    };
    for (int g = 0; g < c.TableCount(); ++g) {
        out << "\ntable " << g << " rows " << c.GetGameDataCount(g) << ":";
        for (int r = 0; r < c.GetGameDataCount(g); ++r) {
            for (int v = 0; v < c.ColumnCount(g); ++v) {
                // All getters are tried on each cell whatever its column type, so the refusals of
                // a wrong type are compared as well.
                answer([&] { out << c.GetGameDataInt(g, r, v); });
                answer([&] { out << c.GetGameDataFloat(g, r, v); });
                answer([&] { out << c.GetGameDataString(g, r, v); });
                // An absent sprite is written as a word, which keeps it distinct from a sprite
                // with an empty name.
                answer([&] { out << c.GetGameDataSprite(g, r, v).value_or("null"); });
                answer([&] {
                    const auto k = c.GetGameDataColor(g, r, v);
                    // Unary plus promotes each channel to int, so it prints as a number and not as
                    // a character.
                    out << +k.r << +k.g << +k.b << +k.a;
                });
                answer([&] {
                    const auto e = c.GetGameDataElement(g, r, v);
                    out << e.first << "," << e.second;
                });
                answer([&] { out << c.GetGameDataAnimationCurve(g, r, v).keys.size(); });
                answer([&] { out << c.GetGameDataTypeAI(g, r, v); });
            }
            out << " links " << c.GetGameDataLinkCount(g, r);
            for (int l = 0; l < c.GetGameDataLinkCount(g, r); ++l) {
                answer([&] {
                    // value() throws when the link is absent, and the lambda above records that as
                    // the answer.
                    const auto [t, row, values] = c.GetGameDataLinkList(g, r, l).value();
                    out << t << "," << row << ":" << values.size();
                });
                answer([&] { out << std::get<2>(c.GetGameDataLink(g, r, l).value()); });
            }
        }
    }
    return out.str();
}

using PackagedForms = testsupport::EngineTest;

TEST_F(PackagedForms, AnswerTheSameAsAssetAndAsProtobuf) {
    for (const char* name : {"GameData.json", "GameDataVorn.json"}) {
        auto asset = GameDataAsset::FromJson(testsupport::ReadPackagedText(name), name);
        ASSERT_NE(asset, nullptr) << name;
        asset->LoadData(false);
        GameDataBuffer buffer;
        buffer.FromGameDataContainer(*asset);
        auto proto = buffer.ToGameDataContainer();
        // Makes sure that the comparison really runs against the protobuf mode and not against a
        // container converted back to the other form.
        ASSERT_TRUE(proto->useProtoData);
        // The test hands the AI asset over before LoadData, so both containers hold the same one
        // when their answers are compared.
        proto->AiAsset = asset->AiAsset;
        proto->LoadData(false);
        EXPECT_EQ(proto->bVornGameData, asset->bVornGameData);
        EXPECT_EQ(proto->AnimationCurves, asset->AnimationCurves);
        // Two empty containers would also answer alike, so a minimum table count keeps the
        // comparison below meaningful.
        EXPECT_GT(asset->TableCount(), 50) << name;
        EXPECT_EQ(Answers(*proto), Answers(*asset)) << name;
        // A protobuf-mode container writes its own tables back.
        GameDataBuffer again;
        again.FromGameDataContainer(*proto);
        // Equal bytes are a stricter test than equal answers: the order and encoding of the tables
        // must also survive the second conversion.
        EXPECT_EQ(again.protoMemoryArray, buffer.protoMemoryArray) << name;
    }
}

TEST(GameDataBuffer, DefaultsAreNotWritten) {
    GameDataBuffer buffer;
    DataScriptBase row;
    // A row holding only defaults takes no bytes at all, so the reader has to restore 0 and the
    // empty string from absent fields.
    EXPECT_EQ(GameDataBuffer::ToProtoDataScriptBase(&row).ByteSizeLong(), 0u);
    const auto back = GameDataBuffer::ToDataScriptBase(GameDataBuffer::ToProtoDataScriptBase(&row));
    EXPECT_EQ(back->typeName, 0);
    EXPECT_EQ(back->dataName, "");
    row.dataName = "R";
    row.typeName = 7;
    // The empty second entry must survive, because dropping it would shift later values to other
    // columns.
    row.propertyValue = {"a", ""};
    // The negative value checks that the sign survives the round trip.
    row.extraValues = {LinkValueContainer{{1, -2}}};
    const auto copy = GameDataBuffer::ToDataScriptBase(GameDataBuffer::ToProtoDataScriptBase(&row));
    EXPECT_EQ(copy->typeName, 7);
    EXPECT_EQ(copy->propertyValue, row.propertyValue);
    EXPECT_EQ(copy->extraValues, row.extraValues);
    // extraLinks was never set and must come back empty, not filled from its neighbour
    // extraValues.
    EXPECT_TRUE(copy->extraLinks.empty());
}

// Downloaded bundles hold the buffer as a data asset: its bytes are its stored field.
TEST_F(PackagedForms, TheBufferIsADataAssetThatKeepsItsBytes) {
    auto source = GameDataAsset::FromJson(test::kCellsContainer, "Fixture");
    ASSERT_NE(source, nullptr);
    auto* buffer = engine::DataAsset::CreateInstance<GameDataBuffer>();
    buffer->FromGameDataContainer(*source);
    // Cloning stands for storing and loading here: the bytes reach the copy only if the asset
    // keeps them as a field.
    const auto* copy = engine::DataAsset::Clone(buffer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->protoMemoryArray, buffer->protoMemoryArray);
    // The copied bytes must also still convert; table 1 of the fixture has three rows.
    EXPECT_EQ(copy->ToGameDataContainer()->GetGameDataCount(1), 3);
}

TEST_F(PackagedForms, BytesThatAreNoContainerFailToConvert) {
    GameDataBuffer buffer;
    // In protobuf's variable-length integers a set top bit means that another byte follows, so
    // this first tag never ends and parsing fails.
    buffer.protoMemoryArray = {0xFF, 0xFF, 0xFF};
    EXPECT_THROW(buffer.ToGameDataContainer(), GameDataLoadError);
    buffer.protoMemoryArray.clear();
    // No bytes at all is a valid message with nothing set, so it gives a container without tables
    // and no error.
    EXPECT_EQ(buffer.ToGameDataContainer()->TableCount(), 0);
}

TEST(GameDataBuffer, SchemaDescriptor) {
    const auto* file = GameDataProtoReflection::Descriptor();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), "GameDataProto.proto");
    EXPECT_EQ(file->package(), "PlaneGameData");
    const std::vector<std::string> expected{"ProtoGameDataContainer",  "ProtoDataTypeElement", "ProtoDataScriptBase",
                                            "ProtoLinkValueContainer", "ProtoAnimationCurves", "ProtoKeyFrame"};
    // Stops the test on a wrong count, since the loop below asks for messages 0 to 5 by index.
    ASSERT_EQ(file->message_type_count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(file->message_type(i)->name(), expected[static_cast<std::size_t>(i)]);
    // Messages 1 and 2 are ProtoDataTypeElement and ProtoDataScriptBase in the list above. Packing
    // and field numbers shape the stored bytes, so changing either would break the reading of
    // existing data.
    EXPECT_TRUE(file->message_type(1)->FindFieldByName("types")->is_packed());
    EXPECT_EQ(file->message_type(2)->FindFieldByName("extraLinks")->number(), 5);
}

TEST(ABCrypto, EncryptWritesTheKeyFirstAndDecryptGivesTheSourceBack) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("abcrypto_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path src = dir / "abcrypto_src.bin", dst = dir / "abcrypto_dst.bin", back = dir / "abcrypto_back.bin";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Encrypt reads it.
    std::ofstream(src, std::ios::binary) << "abc";
    ABCrypto::Encrypt(src, dst, 0x21);
    // A lone key byte is valid input: it stands for an empty file.
    const auto scrambled = ABCrypto::Decrypt(ABCrypto::Bytes{0x21});
    EXPECT_TRUE(scrambled.empty());
    std::ifstream in(dst, std::ios::binary);
    const ABCrypto::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The output is the key followed by each source byte XORed with it, so three bytes become
    // four. For example 'a' is 0x61, and 0x61 ^ 0x21 is 0x40.
    EXPECT_EQ(bytes, (ABCrypto::Bytes{0x21, 'a' ^ 0x21, 'b' ^ 0x21, 'c' ^ 0x21}));
    EXPECT_EQ(ABCrypto::Decrypt(dst), (ABCrypto::Bytes{'a', 'b', 'c'}));
    // No key is passed this time. Decrypt needs none either, as it takes the key from the file's
    // first byte.
    ABCrypto::Encrypt(src, dst);
    ABCrypto::Decrypt(dst, back);
    EXPECT_EQ(fs::file_size(back), 3u);
    // Empty input lacks even the key byte and is an invalid argument, whereas a missing file is
    // reported as a stream failure.
    EXPECT_THROW(ABCrypto::Decrypt(ABCrypto::Bytes{}), std::invalid_argument);
    EXPECT_THROW(ABCrypto::Decrypt(dir / "abcrypto_missing.bin"), std::ios_base::failure);
    fs::remove_all(dir);
}

TEST(TypeConverter, EditorTypeNamesAndSuffixes) {
    EXPECT_EQ(TypeConverter::ConvertDataType("eDataTypeElement"), DataType::ElementDataTypeElement);
    EXPECT_EQ(TypeConverter::ConvertDataType("eTypeAI"), DataType::ElementTypeAI);
    // Float has an export suffix but no entry in the name table, so its name is refused.
    EXPECT_THROW(TypeConverter::ConvertDataType("eTypeFloat"), std::invalid_argument);
    EXPECT_EQ(TypeConverter::GetAppendType(DataType::ElementTypeColor), "_Color32");
    EXPECT_EQ(TypeConverter::GetAppendType(DataType::ElementTypeSprite), "_Sprite");
    // 16 is one past the last suffix index, 15.
    EXPECT_THROW(TypeConverter::GetAppendType(static_cast<DataType>(16)), std::invalid_argument);
}

// Table numbers and column numbers share one enum: the GD_TYPE_ value selects the table, the
// GD_ID_ value a column in it.
enum class FirstTables { GD_TYPE_GrowExp = 10, GD_ID_GrowExp_Exp_int = 0 };
enum class SecondTables { GD_TYPE_Text = 20 };

// True when GetGameDataInt accepts an Id as its table argument. It turns a call that must not
// compile into a value that a static_assert can test.
template <class Tables, class Id>
concept ReadsTable = requires(const Tables& t, Id id) {
    t.GetGameDataInt(id, 0, 0);
};

static_assert(ReadsTable<GameDataTables<FirstTables>, FirstTables>);
// Each reader accepts only its own enum, so a table number of one container cannot be used on
// another by mistake.
static_assert(!ReadsTable<GameDataTables<FirstTables>, SecondTables>);
static_assert(!ReadsTable<GameDataTables<SecondTables>, FirstTables>);
// A plain int is refused too, although the enum values are integers underneath.
static_assert(!ReadsTable<GameDataTables<FirstTables>, int>);

using GameDataTablesTest = testsupport::EngineTest;

TEST_F(GameDataTablesTest, ReadsThroughTheContainersOwnTableNumbers) {
    auto kesh = GameDataAsset::FromJson(testsupport::ReadPackagedText("GameData.json"), "GameData");
    ASSERT_NE(kesh, nullptr);
    kesh->LoadData(false);
    // Built from kesh's raw pointer. kesh is declared earlier and so is destroyed after this
    // reader.
    const GameDataTables<FirstTables> tables{engine::Ref<GameDataContainer>(kesh.get())};
    // GrowExp is table 10 and its Exp column is 0, so the typed call must equal the plain one with
    // those numbers.
    EXPECT_EQ(tables.GetGameDataInt(FirstTables::GD_TYPE_GrowExp, 0, FirstTables::GD_ID_GrowExp_Exp_int),
              kesh->GetGameDataInt(10, 0, 0));
    EXPECT_EQ(tables.GetGameDataCount(FirstTables::GD_TYPE_GrowExp), 100);
}

}  // namespace
}  // namespace game
