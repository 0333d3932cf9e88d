/*
 * Parses a packed sprite clip into parallel arrays and answers the lookups players make on them.
 * ReadData runs the section readers in layout order; each starts where the one before it stopped,
 * so even unused items must be skipped by their exact size. Indices whose limit is already known
 * are checked while reading, and those that depend on a later count wait for CheckIndices. The
 * lookups lead from action and sequence to a frame, and from the frame to its run of sprites.
 */
#include "bullets/clip/ClipAnimationData.h"

#include "bullets/clip/VelkBinaryReader.h"

#include <fmt/format.h>

namespace game {

namespace {

// Refuses a count whose records cannot all be in the bytes left, before anything is allocated.
std::size_t Records(VelkBinaryReader& r, std::int64_t count, std::size_t bytesEach) {
    if (count < 0) r.Fail(fmt::format("negative count {}", count));
    const auto n = static_cast<std::size_t>(count);
    // Dividing the bytes left, instead of multiplying the count, keeps the test itself from
    // overflowing: with 100 bytes left and 9 per record, 11 records pass and 12 fail. For records
    // of varying length, bytesEach is the smallest size.
    if (bytesEach != 0 && n > r.Remaining() / bytesEach)
        r.Fail(fmt::format("count {} needs {} bytes, {} left", n, n * bytesEach, r.Remaining()));
    return n;
}

// A count read as signed: negative ones make the loop that follows read nothing.
std::size_t LoopCount(std::int16_t count) {
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

// Does no size check of its own, so n must already be bounded by the caller's Records call. The
// assign also drops what an earlier read left in the vector.
void ReadBlock(VelkBinaryReader& r, std::vector<std::uint8_t>& out, std::size_t n) {
    out.assign(n, 0);
    if (n != 0) r.ReadFully(out, 0, n);
}

// A byte of counts per entry, then n + 1 running offsets (the last is the total).
void ReadCountsAndOffsets(VelkBinaryReader& r, const char* countField, std::vector<std::uint8_t>& counts,
                          const char* offsetField, std::vector<std::uint16_t>& offsets, std::size_t n) {
    r.SetField(countField);
    ReadBlock(r, counts, n);
    r.SetField(offsetField);
    // The caller's check covers n offsets; the extra one at the end needs this second check before
    // the resize.
    Records(r, static_cast<std::int64_t>(n + 1), 2);
    offsets.resize(n + 1);
    for (auto& offset : offsets) offset = r.ReadUJInt16();
}

// The file stores edges while Rect takes a size: 10, 20, 50, 80 becomes a box at (10, 20) that is
// 40 wide and 60 high. Edges in reverse order give a negative size.
engine::Rect ReadBox(VelkBinaryReader& r) {
    const float left = r.ReadJInt16();
    const float top = r.ReadJInt16();
    const float right = r.ReadJInt16();
    const float bottom = r.ReadJInt16();
    return {left, top, right - left, bottom - top};
}

}  // namespace

void ClipAnimationData::ReadData(VelkBinaryReader& r) {
    ReadHeader(r);
    ReadFrames(r);
    ReadSprites(r);
    ReadActions(r);
    ReadSequences(r);
    ReadBoxes(r);
    ReadTransforms(r);
    // Has to come before the totals: GetSequenceDuration returns -1 outside its table, and an
    // unchecked offset would add that to an action's sum.
    CheckIndices(r);
    ComputeTotals();
}

void ClipAnimationData::ReadHeader(VelkBinaryReader& r) {
    r.SetField("leading byte");
    // The value is dropped; the read just moves the position to the texture count.
    r.ReadByte();
    r.SetField("UsedTextureCount_");
    UsedTextureCount_ = r.ReadByte();
    SourceTextureNamesArray_.assign(static_cast<std::size_t>(UsedTextureCount_), {});
    // The suit names are appended below, so the lists must start out empty even when the object is
    // read a second time.
    SuitTextureNamesArray_.assign(static_cast<std::size_t>(UsedTextureCount_), {});
    for (int t = 0; t < UsedTextureCount_; ++t) {
        r.SetField("SourceTextureNamesArray_");
        SourceTextureNamesArray_[static_cast<std::size_t>(t)] = r.ReadStringUTF();
        r.SetField("SuitTextureNamesArray_");
        const int suits = r.ReadByte();
        auto& names = SuitTextureNamesArray_[static_cast<std::size_t>(t)];
        for (int j = 0; j < suits; ++j) names.push_back(r.ReadStringUTF());
    }

    r.SetField("ModuleCount_");
    ModuleCount_ = r.ReadUJInt16();
    // 9 bytes per module: one for the texture index and four 16-bit rectangle values.
    const std::size_t modules = Records(r, ModuleCount_, 9);
    r.SetField("ModuleRectArray_");
    ModuleMappingTextureIndexArray_.resize(modules);
    ModuleRectArray_.resize(modules);
    for (std::size_t m = 0; m < modules; ++m) {
        // Taken before the read, so the error points at the bad index and not at the byte after
        // it.
        const std::int64_t at = r.Position();
        ModuleMappingTextureIndexArray_[m] = r.ReadByte();
        if (ModuleMappingTextureIndexArray_[m] >= UsedTextureCount_)
            r.FailAt(fmt::format("module {} names texture {} of {}", m, ModuleMappingTextureIndexArray_[m],
                                 UsedTextureCount_),
                     at);
        const float x = r.ReadJInt16();
        const float y = r.ReadJInt16();
        const float w = r.ReadJInt16();
        const float h = r.ReadJInt16();
        ModuleRectArray_[m] = {x, y, w, h};
    }

    r.SetField("skipped blocks");
    const std::size_t blocks = LoopCount(r.ReadJInt16());
    r.Skip(blocks);
    // This table has one entry more than the block count. A count of 3 skips 3 bytes and then 4
    // values of 2 bytes; a count of 0 still skips one value.
    const std::size_t blockValues = blocks + 1;
    r.Skip(Records(r, static_cast<std::int64_t>(blockValues), 2) * 2);
    const std::size_t values = LoopCount(r.ReadJInt16());
    r.Skip(Records(r, static_cast<std::int64_t>(values), 4) * 4);
}

void ClipAnimationData::ReadFrames(VelkBinaryReader& r) {
    r.SetField("FrameCount_");
    FrameCount_ = r.ReadUJInt16();
    // 5 bytes per frame: two box indices, a sprite count and a 16-bit offset.
    const std::size_t frames = Records(r, FrameCount_, 5);
    r.SetField("FrameBoxIndexArray_");
    ReadBlock(r, FrameBoxIndexArray_, 2 * frames);
    ReadCountsAndOffsets(r, "FrameSpriteCountArray_", FrameSpriteCountArray_, "FrameSpriteOffsetArray_",
                         FrameSpriteOffsetArray_, frames);
}

void ClipAnimationData::ReadSprites(VelkBinaryReader& r) {
    r.SetField("SpriteCount_");
    SpriteCount_ = r.ReadUJInt16();
    // 15 bytes per sprite: flip 1, module 2, position 4, skipped 4, transform index 2, skipped 2.
    const std::size_t sprites = Records(r, SpriteCount_, 15);
    SpriteFlipArray_.resize(sprites);
    SpriteModuleArray_.resize(sprites);
    SpritePositionArray_.resize(sprites);
    SpriteRotateIndexArray_.resize(sprites);
    r.SetField("SpriteModuleArray_");
    for (std::size_t p = 0; p < sprites; ++p) {
        SpriteFlipArray_[p] = r.ReadByte();
        const std::int64_t at = r.Position();
        SpriteModuleArray_[p] = r.ReadUJInt16();
        if (SpriteModuleArray_[p] >= ModuleCount_)
            r.FailAt(fmt::format("sprite {} names module {} of {}", p, SpriteModuleArray_[p], ModuleCount_), at);
        const float x = r.ReadJInt16();
        const float y = r.ReadJInt16();
        SpritePositionArray_[p] = {x, y};
        r.Skip(4);  // particle and effect
        // Can't be checked yet, because the transform count comes near the end of the data;
        // CheckIndices does it.
        SpriteRotateIndexArray_[p] = r.ReadJInt16();
        r.Skip(2);  // skeleton
    }
}

void ClipAnimationData::ReadActions(VelkBinaryReader& r) {
    r.SetField("ActionCount_");
    ActionCount_ = r.ReadUJInt16();
    // 4 bytes per action: one skipped, a sequence count and a 16-bit offset.
    const std::size_t actions = Records(r, ActionCount_, 4);
    r.SetField("ActionMechModelIndexArray_");
    r.Skip(actions);
    ReadCountsAndOffsets(r, "ActionSequenceCountArray_", ActionSequenceCountArray_, "ActionSequenceOffsetArray_",
                         ActionSequenceOffsetArray_, actions);
}

void ClipAnimationData::ReadSequences(VelkBinaryReader& r) {
    r.SetField("SequenceCount_");
    SequenceCount_ = r.ReadUJInt16();
    // 21 is the size of a sequence whose two trailing lists are empty: 8 skipped, duration 1,
    // frame 2, 6 skipped and two 16-bit counts. The lists are bounded separately as they come up.
    const std::size_t sequences = Records(r, SequenceCount_, 21);
    SequenceDurationArray_.resize(sequences);
    SequenceFrameIndexArray_.resize(sequences);
    r.SetField("SequenceFrameIndexArray_");
    for (std::size_t s = 0; s < sequences; ++s) {
        r.Skip(8);
        SequenceDurationArray_[s] = r.ReadByte();
        const std::int64_t at = r.Position();
        SequenceFrameIndexArray_[s] = r.ReadUJInt16();
        if (SequenceFrameIndexArray_[s] >= FrameCount_)
            r.FailAt(fmt::format("sequence {} shows frame {} of {}", s, SequenceFrameIndexArray_[s], FrameCount_), at);
        r.Skip(6);
        const std::size_t pairs = LoopCount(r.ReadJInt16());
        r.Skip(Records(r, static_cast<std::int64_t>(pairs), 4) * 4);
        const std::size_t groups = LoopCount(r.ReadJInt16());
        r.Skip(Records(r, static_cast<std::int64_t>(groups), 10) * 10);
    }
}

void ClipAnimationData::ReadBoxes(VelkBinaryReader& r) {
    r.SetField("CollisionBoxCount_");
    // Both counts precede both tables, so the attack count must be read before the collision
    // boxes.
    CollisionBoxCount_ = r.ReadUJInt16();
    r.SetField("AttackBoxCount_");
    AttackBoxCount_ = r.ReadUJInt16();
    r.SetField("CollisionRectArray_");
    CollisionRectArray_.resize(Records(r, CollisionBoxCount_, 8));
    for (auto& box : CollisionRectArray_) box = ReadBox(r);
    r.SetField("AttackRectArray_");
    AttackRectArray_.resize(Records(r, AttackBoxCount_, 8));
    for (auto& box : AttackRectArray_) box = ReadBox(r);
}

void ClipAnimationData::ReadTransforms(VelkBinaryReader& r) {
    r.SetField("MechCount_");
    // Signed like the list counts above, but here a negative value is refused by Records instead
    // of being taken as an empty table.
    MechCount_ = r.ReadJInt16();
    r.SetField("MechModelArray_");
    r.Skip(Records(r, MechCount_, 5) * 5);
    r.SetField("TransformSpriteCount_");
    TransformSpriteCount_ = r.ReadJInt16();
    // 14 bytes per transform: rotation 2, two scales of 4 and a colour of 4.
    const std::size_t transforms = Records(r, TransformSpriteCount_, 14);
    TransformRotationArray_.resize(transforms);
    TransformScaleXArray_.resize(transforms);
    TransformScaleYArray_.resize(transforms);
    TransformColorArray_.resize(transforms);
    r.SetField("TransformColorArray_");
    for (std::size_t t = 0; t < transforms; ++t) {
        TransformRotationArray_[t] = r.ReadJInt16();
        // Scales are stored in hundredths, so 150 becomes 1.5.
        TransformScaleXArray_[t] = static_cast<float>(r.ReadJInt32()) / 100.0f;
        TransformScaleYArray_[t] = static_cast<float>(r.ReadJInt32()) / 100.0f;
        const std::uint32_t argb = r.ReadUJInt32();
        // Alpha sits in the top byte: 0x80FF4000 gives red 1, green about 0.25, blue 0 and alpha
        // about 0.5.
        const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
        TransformColorArray_[t] = engine::Color(channel(16), channel(8), channel(0), channel(24));
    }
}

void ClipAnimationData::CheckIndices(VelkBinaryReader& r) const {
    // The offset tables were read before the counts they index; their entries sit at known places.
    r.SetField("FrameSpriteOffsetArray_");
    for (int f = 0; f < FrameCount_; ++f) {
        const auto i = static_cast<std::size_t>(f);
        // The end is exclusive: offset 8 with 4 sprites fits a table of 12 but not one of 11. The
        // sum is computed as int, so the 16-bit offset can't wrap around.
        if (FrameSpriteOffsetArray_[i] + FrameSpriteCountArray_[i] > SpriteCount_)
            r.Fail(fmt::format("frame {} places sprites {}..{} of {}", f, FrameSpriteOffsetArray_[i],
                               FrameSpriteOffsetArray_[i] + FrameSpriteCountArray_[i], SpriteCount_));
    }
    r.SetField("ActionSequenceOffsetArray_");
    for (int a = 0; a < ActionCount_; ++a) {
        const auto i = static_cast<std::size_t>(a);
        // Once this holds, a sequenceID from 0 up to the action's count, exclusive, lands inside
        // the sequence tables.
        if (ActionSequenceOffsetArray_[i] + ActionSequenceCountArray_[i] > SequenceCount_)
            r.Fail(fmt::format("action {} plays sequences {}..{} of {}", a, ActionSequenceOffsetArray_[i],
                               ActionSequenceOffsetArray_[i] + ActionSequenceCountArray_[i], SequenceCount_));
    }
    r.SetField("SpriteRotateIndexArray_");
    for (int p = 0; p < SpriteCount_; ++p) {
        // -1 is accepted and names no transform. The GetTransform getters index without a check,
        // so callers must test for it first.
        const int t = SpriteRotateIndexArray_[static_cast<std::size_t>(p)];
        if (t < -1 || t >= TransformSpriteCount_)
            r.Fail(fmt::format("sprite {} names transform {} of {}", p, t, TransformSpriteCount_));
    }
}

void ClipAnimationData::ComputeTotals() {
    ActionTotalDurationArray_.assign(static_cast<std::size_t>(ActionCount_), 0);
    for (int a = 0; a < ActionCount_; ++a) {
        // The action's sequences lie side by side in the table, so the first index plus i reaches
        // each of them. Durations 4, 6 and 5 give a total of 15.
        const int first = GetSequenceIndex(a, 0);
        int total = 0;
        for (int i = 0; i < GetActionSequenceCount(a); ++i) total += GetSequenceDuration(first + i);
        ActionTotalDurationArray_[static_cast<std::size_t>(a)] = total;
    }
}

int ClipAnimationData::GetSequenceIndex(int actionID, int sequenceID) const {
    if (actionID < 0 || actionID >= static_cast<int>(ActionSequenceOffsetArray_.size())) return -1;
    // sequenceID is added unchecked. With offset 10 and 3 sequences, sequenceID 3 gives 13, which
    // is past this action's own run, so callers should stay below GetActionSequenceCount.
    return ActionSequenceOffsetArray_[static_cast<std::size_t>(actionID)] + sequenceID;
}

int ClipAnimationData::GetFrameID(int actionID, int sequenceID) const {
    if (actionID < 0 || actionID >= ActionCount_) return -1;
    const int s = GetSequenceIndex(actionID, sequenceID);
    // Tests against the whole table, not against the action's own count.
    if (s < 0 || s >= SequenceCount_) return -1;
    return SequenceFrameIndexArray_[static_cast<std::size_t>(s)];
}

// Treats the durations as half-open intervals laid end to end. With durations 4, 6 and 5, tick 4
// falls in the second sequence; tick 17 wraps to 2 and the first sequence when circlePlay is set,
// and otherwise stays on the last.
int ClipAnimationData::GetFrameIDByAdditiveDuration(int action, int adIndex, bool circlePlay) const {
    if (action < 0 || action >= ActionCount_) return -1;
    const int count = GetActionSequenceCount(action);
    const int first = GetSequenceIndex(action, 0);
    if (circlePlay) {
        const int total = ActionTotalDurationArray_[static_cast<std::size_t>(action)];
        // An action whose durations are all 0 would divide by zero here; it skips the wrap and
        // ends on its last sequence.
        if (total != 0) adIndex %= total;
    }
    int start = 0;
    for (int i = 0; i < count; ++i) {
        const int end = start + GetSequenceDuration(first + i);
        // A sequence of duration 0 spans an empty interval, so the search passes over it.
        if (start <= adIndex && adIndex < end) return GetFrameID(action, i);
        start = end;
    }
    // Reached when the ticks lie past the end, and also when adIndex is negative, since % keeps
    // the sign.
    return GetFrameID(action, count - 1);
}

int ClipAnimationData::GetActionSequenceCount(int actionID) const {
    if (actionID < 0 || actionID >= static_cast<int>(ActionSequenceCountArray_.size())) return 0;
    return ActionSequenceCountArray_[static_cast<std::size_t>(actionID)];
}

int ClipAnimationData::GetActionSequenceOffset(int actionID) const {
    if (actionID < 0 || actionID >= static_cast<int>(ActionSequenceOffsetArray_.size())) return 0;
    return ActionSequenceOffsetArray_[static_cast<std::size_t>(actionID)];
}

int ClipAnimationData::GetSequenceDuration(int seqID) const {
    // Stored durations are bytes from 0 to 255, so -1 can't be mistaken for a real one.
    if (seqID < 0 || seqID >= static_cast<int>(SequenceDurationArray_.size())) return -1;
    return SequenceDurationArray_[static_cast<std::size_t>(seqID)];
}

int ClipAnimationData::GetActionTotalDuration(int actionID) const {
    if (actionID < 0 || actionID >= static_cast<int>(ActionTotalDurationArray_.size())) return 0;
    return ActionTotalDurationArray_[static_cast<std::size_t>(actionID)];
}

int ClipAnimationData::GetFrameSpriteCount(int frameID) const {
    // A failed frame lookup returns -1, which gives 0 here, so a loop over the frame's sprites
    // does nothing.
    if (frameID < 0 || frameID >= FrameCount_) return 0;
    return FrameSpriteCountArray_[static_cast<std::size_t>(frameID)];
}

int ClipAnimationData::GetFrameSpriteOffset(int frameID) const {
    // Tests the table size and not FrameCount_, so frameID equal to the frame count is accepted
    // and returns the closing offset.
    if (frameID < 0 || frameID >= static_cast<int>(FrameSpriteOffsetArray_.size())) return 0;
    return FrameSpriteOffsetArray_[static_cast<std::size_t>(frameID)];
}

// The view points into the clip's own strings, so it must not outlive the clip or a repeated read.
std::string_view ClipAnimationData::GetSourceImageName(int imageIndex) const {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(SourceTextureNamesArray_.size())) return {};
    return SourceTextureNamesArray_[static_cast<std::size_t>(imageIndex)];
}

const engine::Rect* ClipAnimationData::GetFrameAttackRect(int frameID) const {
    if (frameID < 0 || frameID >= FrameCount_) return nullptr;
    // Frames hold two box indices side by side, the attack box second: frame 3 uses entry 7. Box
    // indices aren't checked during parsing, which is why the table size is tested here.
    const std::size_t box = FrameBoxIndexArray_[2 * static_cast<std::size_t>(frameID) + 1];
    return box < AttackRectArray_.size() ? &AttackRectArray_[box] : nullptr;
}

}  // namespace game
