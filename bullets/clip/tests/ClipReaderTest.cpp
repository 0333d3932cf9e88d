/*
 * Builds small clip files in memory with ClipWriter and checks how they come back through three
 * layers: VelkBinaryReader for raw values, ClipAnimationData for the parsed tables,
 * ClipAnimationDataAsset for loading, caching and logging. The lower two report bad input by
 * throwing BinaryReadError, which carries a byte offset and names the field being read; the asset
 * turns that into a logged error and a null result. Many expected numbers follow from the clip in
 * cliptest::SmallClip, so a change there has to be carried over here.
 */
#include "bullets/clip/ClipAnimationDataAsset.h"
#include "bullets/clip/VelkBinaryReader.h"
#include "bullets/clip/tests/ClipTestData.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using game::BinaryReadError;
using game::ClipAnimationData;
using game::ClipWriter;
using game::VelkBinaryReader;

// Eight bytes leave room for two reads of the widest type tested. The second four begin with 0xFF
// 0xFE, so signed and unsigned big-endian reads of them differ.
const std::string kBytes("\x12\x34\x56\x78\xFF\xFE\x80\x01", 8);

TEST(VelkBinaryReaderTest, ReadsBothByteOrders) {
    // The results are widened to 64 bits so that one table can hold both signed and unsigned
    // 32-bit values: bytes FF FE 80 01 are -98303 for ReadJInt32 but 4294868993 for ReadUJInt32.
    struct Case {
        const char* op;
        std::function<std::int64_t(VelkBinaryReader&)> read;
        std::int64_t first;   // of bytes 0..
        std::int64_t second;  // of the bytes that follow
    };
    const Case cases[] = {
        {"ReadByte", [](auto& r) { return r.ReadByte(); }, 0x12, 0x34},
        {"ReadJInt16", [](auto& r) { return r.ReadJInt16(); }, 0x1234, 0x5678},
        {"ReadUJInt16", [](auto& r) { return r.ReadUJInt16(); }, 0x1234, 0x5678},
        {"ReadInt16", [](auto& r) { return r.ReadInt16(); }, 0x3412, 0x7856},
        {"ReadUInt16", [](auto& r) { return r.ReadUInt16(); }, 0x3412, 0x7856},
        {"ReadJInt32", [](auto& r) { return r.ReadJInt32(); }, 0x12345678, static_cast<std::int32_t>(0xFFFE8001)},
        {"ReadUJInt32", [](auto& r) { return r.ReadUJInt32(); }, 0x12345678, 0xFFFE8001},
        {"ReadInt32", [](auto& r) { return r.ReadInt32(); }, 0x78563412, static_cast<std::int32_t>(0x0180FEFF)},
        {"ReadUInt32", [](auto& r) { return r.ReadUInt32(); }, 0x78563412, 0x0180FEFF},
    };
    for (const Case& c : cases) {
        // A new reader for each case starts again at byte 0; the second read then shows that the
        // first advanced by exactly the width of its type.
        VelkBinaryReader r(kBytes);
        EXPECT_EQ(c.read(r), c.first) << c.op;
        EXPECT_EQ(c.read(r), c.second) << c.op;
    }
    // Sign: the high halves of the second half-words.
    const std::string tail = kBytes.substr(4);
    VelkBinaryReader r(tail);
    EXPECT_EQ(r.ReadJInt16(), -2);
    EXPECT_EQ(r.ReadInt16(), 0x0180);
    // All four bytes have been read by now, so the size is that of the whole data and not of what
    // remains.
    EXPECT_EQ(r.GetDataSize(), 4);
}

TEST(VelkBinaryReaderTest, EndOfDataIsAnErrorWithItsOffset) {
    const std::string three("\x01\x02\x03", 3);
    VelkBinaryReader r(three);
    r.ReadByte();
    // The field name set here is what the error text quotes, so it has to be set before the read
    // that may fail.
    r.SetField("ModuleCount_");
    try {
        // Needs four bytes where two remain. The reported offset is 1, where the failed read
        // began, and not 3, where the data ends.
        r.ReadJInt32();
        FAIL() << "read past the end";
    } catch (const BinaryReadError& e) {
        EXPECT_EQ(e.offset(), 1);
        EXPECT_NE(std::string(e.what()).find("ModuleCount_"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("at byte 1"), std::string::npos) << e.what();
    }
    // A failed read consumes nothing.
    EXPECT_EQ(r.ReadUJInt16(), 0x0203);
    EXPECT_THROW(r.ReadByte(), BinaryReadError);
}

TEST(VelkBinaryReaderTest, BlocksAndStrings) {
    std::string data;
    ClipWriter::String(data, "short");
    ClipWriter::String(data, std::string(40, 'x'));
    // One character of three UTF-8 bytes; it has to come back as the same three bytes.
    ClipWriter::String(data, "\xE6\xB5\x8B");
    data += "\x07\x08";
    VelkBinaryReader r(data);
    EXPECT_EQ(r.ReadStringUTF(), "short");
    EXPECT_EQ(r.ReadStringUTF(), std::string(40, 'x'));
    EXPECT_EQ(r.ReadStringUTF(), "\xE6\xB5\x8B");

    std::uint8_t block[4] = {9, 9, 9, 9};
    // An empty request returns 0 even though two bytes are left. At the end of the data a
    // non-empty request throws, so a result of 0 does not signal the end.
    EXPECT_EQ(r.ReadBytes(std::span<std::uint8_t>(block, 0)), 0u);
    EXPECT_EQ(r.ReadBytes(block), 2u);  // a short read leaves the rest
    EXPECT_EQ(block[0], 7);
    EXPECT_EQ(block[1], 8);
    EXPECT_EQ(block[2], 9);
    EXPECT_THROW(r.ReadBytes(block), BinaryReadError);

    const std::string three("\x01\x02\x03", 3);
    VelkBinaryReader full(three);
    std::uint8_t buffer[4] = {};
    // The arguments after the buffer are the start index in it and the count: bytes 1 and 2 land
    // in buffer[1] and buffer[2].
    full.ReadFully(buffer, 1, 2);
    EXPECT_EQ(buffer[1], 1);
    EXPECT_EQ(buffer[2], 2);
    // One byte is left and two are asked for; unlike ReadBytes, ReadFully does not accept a
    // partial result.
    EXPECT_THROW(full.ReadFully(buffer, 0, 2), BinaryReadError);
    EXPECT_THROW(full.ReadFully(buffer, 3, 2), BinaryReadError);  // past the buffer

    std::string negative;
    // The string's length prefix is a signed 16-bit value, so -1 stands in for a length and has to
    // be refused, not taken as 65535.
    ClipWriter::Int16(negative, -1);
    VelkBinaryReader neg(negative);
    EXPECT_THROW(neg.ReadStringUTF(), BinaryReadError);
}

// Lets BinaryReadError pass to the caller, which the tests for damaged clips rely on.
ClipAnimationData Parse(const std::string& bytes) {
    VelkBinaryReader r(bytes);
    ClipAnimationData d;
    d.ReadData(r);
    return d;
}

TEST(ClipAnimationDataTest, SmallestClipParses) {
    game::ClipDescription c;
    c.textures = {{"Only", {}}};
    c.modules = {{0, {10, 20, 30, 50}}};
    c.frames = {{0, 0, {{0, 0, 3, 4, -1}}}};
    c.actions = {{{{5, 0}}}};
    c.mechs = 1;
    const ClipAnimationData d = Parse(ClipWriter::Write(c));
    EXPECT_EQ(d.UsedTextureCount_, 1);
    EXPECT_EQ(d.GetSourceImageName(0), "Only");
    EXPECT_TRUE(d.SuitTextureNamesArray_[0].empty());
    EXPECT_EQ(d.GetActionTotalDuration(0), 5);
    EXPECT_EQ(d.GetFrameID(0, 0), 0);
    // ActionCount_ is one past the last action; a lookup there answers -1 and does not throw.
    EXPECT_EQ(d.GetFrameID(d.ActionCount_, 0), -1);
    EXPECT_EQ(d.GetSpritePosition(0), engine::Vector2(3, 4));
    // A module keeps its size; a box is converted from its edges.
    const engine::Rect& m = d.GetModuleRect(0);
    EXPECT_EQ(m.width, 30);
    EXPECT_EQ(m.height, 50);
}

TEST(ClipAnimationDataTest, BoxesSuitsAndTransforms) {
    auto c = cliptest::SmallClip();
    c.collisionBoxes = {{10, 20, 30, 50}};
    // Boxes are given as left, top, right, bottom: this one runs from -6 to 0 vertically, hence
    // the height of 6 below.
    c.attackBoxes = {{-4, -6, 4, 0}};
    // Rotation, two scales in percent and a colour with alpha in the top byte: 150 becomes 1.5,
    // -100 becomes -1 (a mirrored axis), and 0x80FF0000 is red with alpha 128/255.
    c.transforms = {{30, 150, -100, 0x80FF0000u}};
    // Index 0 is valid only because a transform was added above; the sprites of SmallClip carry -1
    // and use none.
    c.frames[0].sprites[0].transform = 0;
    const ClipAnimationData d = Parse(ClipWriter::Write(c));
    const engine::Rect& box = d.CollisionRectArray_[0];
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 20);
    EXPECT_EQ(box.width, 20);
    EXPECT_EQ(box.height, 30);
    ASSERT_NE(d.GetFrameAttackRect(0), nullptr);
    EXPECT_EQ(d.GetFrameAttackRect(0)->height, 6);
    EXPECT_EQ(d.SuitTextureNamesArray_[1], std::vector<std::string>{"B_Red"});
    EXPECT_EQ(d.GetTransformRotation(0), 30);
    EXPECT_FLOAT_EQ(d.GetTransformScaleX(0), 1.5f);
    EXPECT_FLOAT_EQ(d.GetTransformScaleY(0), -1.0f);
    const engine::Color& col = d.GetTransformColor(0);
    EXPECT_FLOAT_EQ(col.r, 1);
    EXPECT_FLOAT_EQ(col.g, 0);
    EXPECT_FLOAT_EQ(col.b, 0);
    EXPECT_FLOAT_EQ(col.a, 128.0f / 255.0f);
}

TEST(ClipAnimationDataTest, FrameAfterTicks) {
    const ClipAnimationData d = Parse(ClipWriter::Write(cliptest::SmallClip()));
    // Action 1: durations 3, 2, 4 on frames 0, 1, 2.
    const int once[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2};
    // The two tables differ only at tick 9, the total duration 3 + 2 + 4: without looping the last
    // frame stays, with looping 9 wraps to 0 and shows frame 0 again.
    const int looped[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 0};
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(d.GetFrameIDByAdditiveDuration(1, t, false), once[t]) << t;
        EXPECT_EQ(d.GetFrameIDByAdditiveDuration(1, t, true), looped[t]) << t;
    }
    EXPECT_EQ(d.GetActionTotalDuration(1), 9);
    EXPECT_EQ(d.GetFrameIDByAdditiveDuration(1, -1, true), 2);  // negative ticks: the last frame
    // SmallClip has two actions, so action 5 does not exist.
    EXPECT_EQ(d.GetFrameIDByAdditiveDuration(5, 0, true), -1);
    // A sequence past the action's own reaches into the next action's.
    EXPECT_EQ(d.GetFrameID(0, 3), 0);
    // Sequences are numbered through all actions: two actions of three give 0 to 5, and 6 is the
    // first index past them.
    EXPECT_EQ(d.GetSequenceDuration(6), -1);
}

TEST(ClipAnimationDataTest, OddCountsAndIndices) {
    // Negative skip counts read nothing; a negative transform count or a bad index refuses the file.
    std::string negativeSkips = ClipWriter::Write(cliptest::SmallClip());
    const ClipAnimationData ok = Parse(negativeSkips);
    EXPECT_EQ(ok.TransformSpriteCount_, 0);

    // Each case breaks one value of an otherwise valid clip; field is the array name that the
    // error text has to contain.
    struct Case {
        const char* what;
        std::function<void(game::ClipDescription&)> damage;
        const char* field;
    };
    // The bad indices are the first ones out of range: SmallClip has two textures, three modules,
    // three frames and no transforms.
    const Case cases[] = {
        {"module names a missing texture", [](auto& c) { c.modules[0].texture = 2; }, "ModuleRectArray_"},
        {"sprite names a missing module", [](auto& c) { c.frames[0].sprites[0].module = 3; }, "SpriteModuleArray_"},
        {"sequence shows a missing frame", [](auto& c) { c.actions[0].sequences[0].frame = 3; },
         "SequenceFrameIndexArray_"},
        {"sprite names a missing transform", [](auto& c) { c.frames[0].sprites[0].transform = 0; },
         "SpriteRotateIndexArray_"},
        {"negative mech count", [](auto& c) { c.mechs = -1; }, "MechModelArray_"},
    };
    for (const Case& c : cases) {
        // A fresh clip per case keeps the damage of one case out of the next.
        auto clip = cliptest::SmallClip();
        c.damage(clip);
        try {
            Parse(ClipWriter::Write(clip));
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const BinaryReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

class ClipAssetTest : public testsupport::EngineTest {};

TEST_F(ClipAssetTest, ParsesOnceAndCaches) {
    auto* asset = cliptest::AssetOf(ClipWriter::Write(cliptest::SmallClip()));
    // Set before the first request, because the parsed data is expected to carry the asset's
    // scale.
    asset->DefaultScale_ = 0.02f;
    EXPECT_FALSE(asset->IsLoaded());
    auto first = asset->GetClipAnimationData();
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->DefaultScale_, 0.02f);
    EXPECT_EQ(asset->GetClipAnimationData().get(), first.get());
    asset->Clear();
    EXPECT_FALSE(asset->IsLoaded());
    // A different address shows that Clear dropped the cached data and the file was parsed again.
    EXPECT_NE(asset->GetClipAnimationData().get(), first.get());
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(ClipAssetTest, MissingOrDamagedFile) {
    auto* asset = cliptest::AssetOf("");
    // AssetOf attaches a TextAsset even for empty bytes, so the missing file has to be made by
    // hand.
    asset->ClipAnimationBin_ = nullptr;
    // The argument true keeps a missing file quiet; with false the same null result comes with an
    // error in the log.
    EXPECT_EQ(asset->GetClipAnimationData(true), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(asset->GetClipAnimationData(false), nullptr);
    EXPECT_TRUE(log.Contains("ClipAnimationBin file not set for ClipAnimationDataAsset: TestClip"));

    // Emptied so that the single error counted below can only come from the cut clip.
    log.Clear();
    const std::string whole = ClipWriter::Write(cliptest::SmallClip());
    // The first 20 bytes end in the middle of the clip. The asset catches the reader's exception,
    // logs it and stays unloaded.
    auto* cut = cliptest::AssetOf(whole.substr(0, 20), "CutClip");
    EXPECT_EQ(cut->GetClipAnimationData(), nullptr);
    EXPECT_FALSE(cut->IsLoaded());
    ASSERT_EQ(log.ErrorCount(), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("Error reading ClipAnimationBin file for ClipAnimationDataAsset: CutClip\n"))
        << log.Text();
    EXPECT_TRUE(log.Contains("at byte")) << log.Text();
}

TEST_F(ClipAssetTest, MaterialSlotsFromTheHeader) {
    auto* asset = cliptest::AssetOf("");
    // AssetOf fills suit slot 1; clearing it means the entry found at the end was made by
    // ReadMaterialsInfo.
    asset->SuitMaterialsDic_.clear();
    const std::string bytes = ClipWriter::Write(cliptest::SmallClip());
    VelkBinaryReader r(bytes);
    const auto infos = asset->ReadMaterialsInfo(r);
    // One entry per texture, A and B, then one for the suit texture of B. The suit entry points to
    // texture 1 and to suit 0 within it, and has -1 as source index because it is not a source
    // material.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].TextureName_, "A");
    EXPECT_EQ(infos[0].SourceMaterialIndex_, 0);
    EXPECT_EQ(infos[1].TextureName_, "B");
    EXPECT_EQ(infos[2].TextureName_, "B_Red.png");
    EXPECT_EQ(infos[2].SuitPositionIndex_, 1);
    EXPECT_EQ(infos[2].SuitChangeIndex_, 0);
    EXPECT_EQ(infos[2].SourceMaterialIndex_, -1);
    EXPECT_EQ(infos[2].Data_.get(), asset);
    EXPECT_EQ(asset->SourceMaterialList_.size(), 2u);
    ASSERT_NE(asset->SuitMaterials(1), nullptr);
    EXPECT_EQ(asset->SuitMaterials(1)->size(), 1u);
}

}  // namespace
