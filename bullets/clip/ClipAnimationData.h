#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class VelkBinaryReader;

// A parsed sprite-frame clip: textures, modules cut from them, frames of placed sprites, actions made of
// timed sequences, boxes and sprite transforms. Shared read-only by every player of its asset. ReadData
// checks every index a player follows, so lookups on a parsed clip stay in range; the items the file
// carries but nothing uses are read past and not kept.
class ClipAnimationData {
public:
    enum class KeyFrameBaseType {
        eHurtState = 0,
        eStiffFrame = 1,
        eModeDis = 2,
        eReverse1 = 3,
        eReverse2 = 4,
        eSoundIndex = 5,
        eFlyData = 6
    };

    // Reads the whole layout; throws BinaryReadError naming the field and byte offset on damaged data.
    void ReadData(VelkBinaryReader& reader);

    int GetSequenceIndex(int actionID, int sequenceID) const;
    int GetFrameID(int actionID, int sequenceID) const;
    // The frame shown after adIndex ticks of the action (wrapped by its total duration when circlePlay).
    int GetFrameIDByAdditiveDuration(int action, int adIndex, bool circlePlay) const;
    int GetActionSequenceCount(int actionID) const;
    int GetActionSequenceOffset(int actionID) const;
    // -1 for an index outside the table.
    int GetSequenceDuration(int seqID) const;
    int GetActionCount() const { return ActionCount_; }
    int GetActionTotalDuration(int actionID) const;
    int GetFrameSpriteCount(int frameID) const;
    int GetFrameSpriteOffset(int frameID) const;
    int GetSpriteFlip(int spriteIndex) const { return SpriteFlipArray_[static_cast<std::size_t>(spriteIndex)]; }
    engine::Vector2 GetSpritePosition(int spriteIndex) const {
        return SpritePositionArray_[static_cast<std::size_t>(spriteIndex)];
    }
    int GetSpriteModuleID(int spriteIndex) const { return SpriteModuleArray_[static_cast<std::size_t>(spriteIndex)]; }
    int GetSpriteExDataIndex(int spriteIndex) const {
        return SpriteRotateIndexArray_[static_cast<std::size_t>(spriteIndex)];
    }
    int GetModuleImageIndex(int moduleIndex) const {
        return ModuleMappingTextureIndexArray_[static_cast<std::size_t>(moduleIndex)];
    }
    const engine::Rect& GetModuleRect(int moduleIndex) const {
        return ModuleRectArray_[static_cast<std::size_t>(moduleIndex)];
    }
    int GetTransformRotation(int tID) const { return TransformRotationArray_[static_cast<std::size_t>(tID)]; }
    float GetTransformScaleX(int tID) const { return TransformScaleXArray_[static_cast<std::size_t>(tID)]; }
    float GetTransformScaleY(int tID) const { return TransformScaleYArray_[static_cast<std::size_t>(tID)]; }
    const engine::Color& GetTransformColor(int tID) const {
        return TransformColorArray_[static_cast<std::size_t>(tID)];
    }
    // Empty for an index outside the table.
    std::string_view GetSourceImageName(int imageIndex) const;
    // The frame's attack box, or nothing when the frame or its box index is outside the tables.
    const engine::Rect* GetFrameAttackRect(int frameID) const;

    int UsedTextureCount_ = 0;
    std::vector<std::string> SourceTextureNamesArray_;
    // Empty for a texture without suits.
    std::vector<std::vector<std::string>> SuitTextureNamesArray_;
    int ModuleCount_ = 0;
    std::vector<std::uint8_t> ModuleMappingTextureIndexArray_;
    std::vector<engine::Rect> ModuleRectArray_;
    int FrameCount_ = 0;
    std::vector<std::uint8_t> FrameBoxIndexArray_;
    std::vector<std::uint8_t> FrameSpriteCountArray_;
    std::vector<std::uint16_t> FrameSpriteOffsetArray_;
    int SpriteCount_ = 0;
    std::vector<std::uint8_t> SpriteFlipArray_;
    std::vector<std::uint16_t> SpriteModuleArray_;
    std::vector<engine::Vector2> SpritePositionArray_;
    std::vector<std::int16_t> SpriteRotateIndexArray_;
    int ActionCount_ = 0;
    std::vector<std::uint8_t> ActionSequenceCountArray_;
    std::vector<std::uint16_t> ActionSequenceOffsetArray_;
    std::vector<std::int32_t> ActionTotalDurationArray_;
    int SequenceCount_ = 0;
    std::vector<std::uint8_t> SequenceDurationArray_;
    std::vector<std::uint16_t> SequenceFrameIndexArray_;
    int CollisionBoxCount_ = 0;
    int AttackBoxCount_ = 0;
    std::vector<engine::Rect> CollisionRectArray_;
    std::vector<engine::Rect> AttackRectArray_;
    int MechCount_ = 0;
    int TransformSpriteCount_ = 0;
    std::vector<std::int16_t> TransformRotationArray_;
    std::vector<float> TransformScaleXArray_;
    std::vector<float> TransformScaleYArray_;
    std::vector<engine::Color> TransformColorArray_;
    float DefaultScale_ = 0.01f;

private:
    void ReadHeader(VelkBinaryReader& r);
    void ReadFrames(VelkBinaryReader& r);
    void ReadSprites(VelkBinaryReader& r);
    void ReadActions(VelkBinaryReader& r);
    void ReadSequences(VelkBinaryReader& r);
    void ReadBoxes(VelkBinaryReader& r);
    void ReadTransforms(VelkBinaryReader& r);
    void CheckIndices(VelkBinaryReader& r) const;
    void ComputeTotals();
};

}  // namespace game
