/*
 * Steps a ClipAnimation with RunFrames and checks the sequence it reaches, the materials it draws
 * and the quads in its mesh. The fixture gives each test a new player on a small written clip
 * whose three frames draw A, A and A-B-A. The last tests use the packaged sample instead, first
 * whole, then cut short or with altered bytes, where a parse must either fail with one error or
 * yield indices that stay inside their tables.
 */
#include "bullets/clip/ClipAnimation.h"
#include "bullets/clip/tests/ClipTestData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using game::ClipAnimation;
using game::ClipWriter;
using PT = ClipAnimation::PlayType;
using engine::Vector2;
using engine::Vector3;

class ClipAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        asset = cliptest::AssetOf(ClipWriter::Write(cliptest::SmallClip()));
        clip = Make("Clip")->AddComponent<ClipAnimation>();
        clip->SetClipAnimationDataAsset_(asset);
        // Fetched after the player is added, since the test adds no renderer of its own.
        renderer = clip->GetComponent<engine::MeshRenderer>();
    }

    engine::Material* SlotMaterial(int slot) const {
        return asset->SourceMaterialList_[static_cast<std::size_t>(slot)];
    }

    // The drawn submeshes' materials, in order, and their triangle counts.
    std::vector<engine::Material*> DrawnMaterials() const {
        // Submesh j is drawn with material j, so the two lists are walked together. Empty
        // submeshes are passed over because a mesh that once drew more keeps them.
        std::vector<engine::Material*> out;
        const auto materials = renderer->sharedMaterials();
        for (int j = 0; j < clip->mesh()->subMeshCount(); ++j)
            if (!clip->mesh()->GetTriangles(j).empty()) out.push_back(materials[static_cast<std::size_t>(j)].get());
        return out;
    }

    // What each frame of the small clip draws.
    void ExpectFrame(int frame) const {
        // Frame 2 expects A twice: B is drawn between the two A sprites, and merging them would
        // change the drawing order.
        engine::Material* A = SlotMaterial(0);
        engine::Material* B = SlotMaterial(1);
        const std::vector<engine::Material*> expected[] = {{A}, {A}, {A, B, A}};
        EXPECT_EQ(DrawnMaterials(), expected[frame]) << "frame " << frame;
    }

    game::ClipAnimationDataAsset* asset = nullptr;
    ClipAnimation* clip = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

TEST_F(ClipAnimationTest, PlaysEachTypeFrameByFrame) {
    struct Case {
        PT type;
        std::vector<int> sequences;  // after each frame update
        int endEvents;
    };
    // The looping row shows sequence 0 once after the start and twice after the wrap; the others
    // last two updates each. The one-shot row stays on its last sequence and reports one end,
    // while the held row never leaves its first.
    const Case cases[] = {
        {PT::eCircle, {0, 1, 1, 2, 2, 0, 0, 1, 1, 2}, 0},
        {PT::eNotCircle, {0, 1, 1, 2, 2, 2, 2, 2, 2, 2}, 1},
        {PT::eHold, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        int ends = 0;
        auto token = clip->OnPlayOverWhenNotCircle().Subscribe([&] { ++ends; });
        clip->PlayAction(0, c.type, false);
        for (std::size_t i = 0; i < c.sequences.size(); ++i) {
            RunFrames(1);
            EXPECT_EQ(clip->GetCurrentSequenceID(), c.sequences[i]) << static_cast<int>(c.type) << " update " << i;
            ExpectFrame(c.sequences[i]);
        }
        EXPECT_EQ(ends, c.endEvents) << static_cast<int>(c.type);
    }
    // Buffers only grow: three quads once drawn stay in the mesh.
    EXPECT_EQ(clip->mesh()->vertexCount(), 12);
    // The last case draws only frame 0, a single quad, so these sizes are left over from frame 2:
    // three quads of four vertices, in three submeshes.
    EXPECT_EQ(clip->mesh()->subMeshCount(), 3);
}

TEST_F(ClipAnimationTest, EndEventOncePerStartAndTicksIgnoreTime) {
    int ends = 0;
    auto token = clip->OnPlayOverWhenNotCircle().Subscribe([&] { ++ends; });
    engine::Time::SetTimeScale(0);
    clip->PlayAction(0, PT::eNotCircle, false);
    // A time scale of zero and a half-second step would both upset playback driven by time. The
    // action still ends, exactly once, because it counts updates.
    RunFrames(20, 0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 2);
    clip->PlayAction(0, PT::eNotCircle, true);  // same action and type: nothing restarts
    RunFrames(5);
    EXPECT_EQ(ends, 1);
    clip->PlayAction(0, PT::eNotCircle, false);
    // In the table of the test above a looping run wraps on its sixth update, so six updates are
    // enough to bring the second end.
    RunFrames(6);
    EXPECT_EQ(ends, 2);
}

// With the check on, asking for the action already playing changes nothing, not even the pause.
// With it off, the same request restarts at sequence 0 and clears the pause.
TEST_F(ClipAnimationTest, SameActionCheckKeepsEverything) {
    clip->PlayAction(0, false);
    RunFrames(3);
    clip->Pause();
    const int sequence = clip->GetCurrentSequenceID();
    const float elapsed = clip->GetCurrentSequenceDuration();
    clip->PlayAction(0, true);
    EXPECT_EQ(clip->GetCurrentSequenceID(), sequence);
    // Compared exactly, since no frame runs in between and the value must not have been touched.
    EXPECT_EQ(clip->GetCurrentSequenceDuration(), elapsed);
    EXPECT_TRUE(clip->IsPause());
    clip->PlayAction(0, false);
    EXPECT_FALSE(clip->IsPause());
    EXPECT_EQ(clip->GetCurrentSequenceID(), 0);
}

TEST_F(ClipAnimationTest, QuadGeometryByOrientation) {
    // Frame 0: code 0. Module 10 × 20 at (0, 0) of a 64 × 64 texture, 0.01 units per pixel.
    clip->PlayAction(0, PT::eHold, false);
    RunFrames(1);
    // This refers to the mesh's own vertices, so the checks after later frames read the rebuilt
    // values through the same name.
    const auto& v = clip->mesh()->vertices();
    ExpectNear(v[0], {0, -0.2f, 0}, "code 0 bottom-left");
    ExpectNear(v[1], {0.1f, -0.2f, 0}, "code 0 bottom-right");
    ExpectNear(v[2], {0, 0, 0}, "code 0 top-left");
    ExpectNear(v[3], {0.1f, 0, 0}, "code 0 top-right");
    const auto& uv = clip->mesh()->uv();
    // Texture coordinates are drawn in by half a texel so that filtering does not pick up
    // neighbouring pixels: 10 pixels from 0 run from 0.5 to 9.5. Rows count from the bottom of the
    // texture, so the top 20 run from 64 - 20 + 0.5 = 44.5 to 63.5.
    EXPECT_FLOAT_EQ(uv[0].x, 0.5f / 64);
    EXPECT_FLOAT_EQ(uv[1].x, 9.5f / 64);
    EXPECT_FLOAT_EQ(uv[0].y, 44.5f / 64);
    EXPECT_FLOAT_EQ(uv[2].y, 63.5f / 64);

    // Code 1 turns by 270: the extents swap, x 0 .. 0.2 and y -0.1 .. 0; texture coordinates unchanged.
    clip->PlayAction(0, PT::eHold, false, 1, 0);
    RunFrames(1);
    // Each corner follows from its code 0 place (x, y) as (-y, x - 0.1): the first, (0, -0.2),
    // lands on (0.2, -0.1).
    ExpectNear(v[0], {0.2f, -0.1f, 0}, "code 1 q0");
    ExpectNear(v[1], {0.2f, 0, 0}, "code 1 q1");
    ExpectNear(v[2], {0, -0.1f, 0}, "code 1 q2");
    ExpectNear(v[3], {0, 0, 0}, "code 1 q3");
    EXPECT_FLOAT_EQ(uv[0].x, 0.5f / 64);

    // The mirror negates x only, and shows when an override forces the rebuild.
    clip->SetFlipY(true);
    RunFrames(1);
    ExpectNear(v[0], {0.2f, -0.1f, 0}, "no rebuild without a change");
    clip->SetOverrideFlipY(true);
    RunFrames(1);
    ExpectNear(v[0], {-0.2f, -0.1f, 0}, "mirrored q0");
    ExpectNear(v[1], {-0.2f, 0, 0}, "mirrored q1");
    EXPECT_FLOAT_EQ(uv[0].x, 0.5f / 64);
}

TEST_F(ClipAnimationTest, MirroredCodesSwapTheTextureRow) {
    auto c = cliptest::SmallClip();
    // Code 4 mirrors through the texture: the first corner now takes the right edge of the module,
    // 9.5, and the second the left, 0.5.
    c.frames[0].sprites[0].flip = 4;
    c.frames[1].sprites[0].flip = 9;  // unknown code: no extent, no turn
    auto* other = cliptest::AssetOf(ClipWriter::Write(c));
    clip->SetClipAnimationDataAsset_(other);
    clip->PlayAction(0, PT::eHold, false);
    RunFrames(1);
    const auto& uv = clip->mesh()->uv();
    EXPECT_FLOAT_EQ(uv[0].x, 9.5f / 64);
    EXPECT_FLOAT_EQ(uv[1].x, 0.5f / 64);
    clip->PlayAction(0, PT::eHold, false, 1, 0);
    RunFrames(1);
    const auto& v = clip->mesh()->vertices();
    // Half of 10 × 20 pixels at 0.01 is 0.05 × 0.1, so the quad is centred on the sprite's
    // position instead of starting there.
    ExpectNear(v[0], {-0.05f, -0.1f, 0}, "unknown code keeps the module size about the position");
}

TEST_F(ClipAnimationTest, OverrideTakesOverAndHandsBack) {
    clip->PlayAction(1, PT::eCircle, false);
    // The fourth update leaves sequence 1 with one tick to go, so a handover that lost or added
    // ticks would show in the checks below.
    RunFrames(4);  // own playback: sequence 1
    EXPECT_EQ(clip->GetCurrentSequenceID(), 1);
    // Action 1 lasts 9 ticks: wrapped, tick 9 is its first sequence; held, its last.
    clip->SetOverrideActionData(1, 9, PT::eCircle);
    RunFrames(1);
    ExpectFrame(0);
    clip->SetOverrideActionData(1, 9, PT::eNotCircle);
    RunFrames(1);
    ExpectFrame(2);
    clip->SetOverrideActionData(0, 0, static_cast<PT>(7));  // unknown type: frame 0
    RunFrames(1);
    ExpectFrame(0);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 1);  // frozen meanwhile
    // Resumes where it was: the second tick of sequence 1 (2 ticks) moves on.
    clip->DisableOverrideActionData();
    RunFrames(1);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 2);
    ExpectFrame(2);
}

TEST_F(ClipAnimationTest, SuitsSwapOneSlot) {
    // Sequence 2 shows A-B-A, so a suit on slot 1 may change only the middle material.
    clip->PlayAction(0, PT::eHold, false, 2, 0);
    RunFrames(1);
    engine::Material* suit = (*asset->SuitMaterials(1))[0];
    clip->SetSuit(1, 0);
    RunFrames(1);
    EXPECT_EQ(DrawnMaterials(), (std::vector<engine::Material*>{SlotMaterial(0), suit, SlotMaterial(0)}));
    EXPECT_EQ(clip->GetSuit(1), 0);
    // Neither request may take effect: the first has to leave suit 0 on slot 1, and the second has
    // to leave slot 0 at -1, which means no suit.
    clip->SetSuit(1, 5);  // out of range: kept as it was
    clip->SetSuit(0, 0);  // slot without suits
    RunFrames(1);
    EXPECT_EQ(DrawnMaterials()[1], suit);
    EXPECT_EQ(clip->GetSuit(0), -1);
    clip->ClearAllSuitInfo();
    RunFrames(1);
    EXPECT_EQ(DrawnMaterials()[1], SlotMaterial(1));
    EXPECT_EQ(clip->GetSuit(1), -1);
}

TEST_F(ClipAnimationTest, MissingMaterialsAndBadActionsDrawNothing) {
    asset->SourceMaterialList_[1] = nullptr;
    clip->PlayAction(0, PT::eHold, false, 2, 0);
    RunFrames(1);
    // B's sprite is skipped; the two A sprites meet in one submesh.
    EXPECT_EQ(DrawnMaterials(), std::vector<engine::Material*>{SlotMaterial(0)});
    // Quad q uses vertices 4q to 4q + 3 in the pattern 0, 2, 1, 2, 3, 1. The skipped sprite still
    // owns vertices 4 to 7, so the indices jump from quad 0 to quad 2, which starts at 8.
    EXPECT_EQ(clip->mesh()->GetTriangles(0), (std::vector<int>{0, 2, 1, 2, 3, 1, 8, 10, 9, 10, 11, 9}));

    // The clip has no action 7. The player stays at sequence 0 and draws nothing, and neither this
    // nor the empty slot counts as an error.
    clip->PlayAction(7, PT::eCircle, false);
    RunFrames(5);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 0);
    EXPECT_TRUE(DrawnMaterials().empty());
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(ClipAnimationTest, DamagedAssetLeavesThePlayerIdle) {
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    auto* broken = cliptest::AssetOf(std::string("\x00\x01", 2), "Broken");
    auto* other = Make("Other")->AddComponent<ClipAnimation>();
    other->SetClipAnimationDataAsset_(broken);
    RunFrames(3);
    EXPECT_FALSE(other->IsValid());
    EXPECT_EQ(other->mesh(), nullptr);
    // One error after three frames shows that the player does not log the failure again on every
    // update.
    EXPECT_EQ(log.Count("ClipAnimationDataAsset: Broken"), 1u);
}

TEST_F(ClipAnimationTest, PackagedSampleClipPlaysEveryAction) {
    auto sample = engine::Resources::Load<game::ClipAnimationDataAsset>("Clips/SampleClip");
    ASSERT_TRUE(sample);
    auto data = sample->GetClipAnimationData();
    ASSERT_TRUE(data);
    // One flag per orientation code, 0 to 7. The sample must use them all, or playing it would
    // leave some orientations undrawn.
    std::vector<bool> codes(8, false);
    for (int p = 0; p < data->SpriteCount_; ++p) codes[static_cast<std::size_t>(data->GetSpriteFlip(p))] = true;
    EXPECT_EQ(codes, std::vector<bool>(8, true));
    EXPECT_GT(data->GetActionCount(), 1);
    // SetSuit(1, 1) below needs the second of these suits.
    EXPECT_EQ(sample->SuitMaterials(1)->size(), 2u);

    clip->SetClipAnimationDataAsset_(sample.get());
    clip->SetSuit(1, 1);
    for (int a = 0; a < data->GetActionCount(); ++a) {
        clip->PlayAction(a, PT::eCircle, false);
        RunFrames(12);
        EXPECT_FALSE(DrawnMaterials().empty()) << "action " << a;
    }
    EXPECT_EQ(log.ErrorCount() + log.WarningCount(), 0u) << log.Text();
}

}  // namespace

namespace {

// Every index a player follows stays inside its table.
void ExpectIndicesInRange(const game::ClipAnimationData& d, int trial) {
    // A range may end exactly at the table's end, so offset 18 with count 2 passes for 20 sprites.
    // A failed ASSERT leaves only this helper, not the test that called it.
    for (int f = 0; f < d.FrameCount_; ++f)
        ASSERT_LE(d.GetFrameSpriteOffset(f) + d.GetFrameSpriteCount(f), d.SpriteCount_) << trial;
    for (int p = 0; p < d.SpriteCount_; ++p) {
        // The module index is checked before the next line uses it to look up an image.
        ASSERT_LT(d.GetSpriteModuleID(p), d.ModuleCount_) << trial;
        ASSERT_LT(d.GetModuleImageIndex(d.GetSpriteModuleID(p)), d.UsedTextureCount_) << trial;
        // -1 is allowed and means that the sprite has no transform.
        ASSERT_GE(d.GetSpriteExDataIndex(p), -1) << trial;
        ASSERT_LT(d.GetSpriteExDataIndex(p), d.TransformSpriteCount_) << trial;
    }
    for (int a = 0; a < d.ActionCount_; ++a)
        ASSERT_LE(d.GetActionSequenceOffset(a) + d.GetActionSequenceCount(a), d.SequenceCount_) << trial;
    for (int s = 0; s < d.SequenceCount_; ++s)
        ASSERT_LT(d.SequenceFrameIndexArray_[static_cast<std::size_t>(s)], d.FrameCount_);
}

TEST_F(ClipAnimationTest, DamagedSampleIsRefusedOrSafe) {
    const auto sample = engine::Resources::ReadText("Clips/Sample");
    ASSERT_TRUE(sample);
    const std::string& whole = *sample;

    // Every cut: refused with one error naming the asset, the field and the offset; the asset stays unparsed.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // Cleared for each cut, so that the count of one below belongs to this asset alone.
        log.Clear();
        auto* cut = cliptest::AssetOf(whole.substr(0, n), "Cut");
        ASSERT_EQ(cut->GetClipAnimationData(), nullptr) << n;
        ASSERT_FALSE(cut->IsLoaded());
        ASSERT_EQ(log.ErrorCount(), 1u) << n << log.Text();
        ASSERT_TRUE(log.Contains("ClipAnimationDataAsset: Cut\n")) << log.Text();
        ASSERT_TRUE(log.Contains(" in ")) << log.Text();
        ASSERT_TRUE(log.Contains("at byte ")) << log.Text();
        engine::Object::DestroyImmediate(cut);
    }

    // Seeded byte flips: a parse whose indices all hold and which plays, or one error.
    std::mt19937 rng(17);
    int parsed = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::string bytes = whole;
        const int flips = 1 + static_cast<int>(rng() % 3);
        // XOR with 1 to 255, never 0, so each flip really changes the byte it lands on.
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] ^= static_cast<char>(1 + rng() % 255);
        log.Clear();
        auto* damaged = cliptest::AssetOf(bytes, "Flipped");
        auto data = damaged->GetClipAnimationData();
        if (!data) {
            ASSERT_EQ(log.ErrorCount(), 1u) << trial;
            ASSERT_FALSE(damaged->IsLoaded());
        } else {
            ++parsed;
            ExpectIndicesInRange(*data, trial);
            clip->SetClipAnimationDataAsset_(damaged);
            for (int a = -1; a <= data->GetActionCount(); ++a) {
                // Adding 3 keeps the remainder from going negative: action -1 gets type 2, then 0,
                // 1 and 2 get types 0, 1 and 2. The range takes in one bad index at each end.
                clip->PlayAction(a, static_cast<PT>((a + 3) % 3), false);
                RunFrames(2);
            }
        }
        engine::Object::DestroyImmediate(damaged);
    }
    EXPECT_GT(parsed, 0);  // some flips land on values that any clip may hold
}

}  // namespace
