/*
 * Checks what renderers, materials, cameras, lines, trails and meshes record and report, with no
 * picture drawn. Tests build objects through the fixture, change them, and read the result back
 * either at once or after RunFrames, whose render step is what updates visibility and trails.
 * Visibility callbacks travel from the step to a probe on each sprite and into one list on the
 * fixture, so their order across objects can be compared. Refused input is checked through the log
 * together with the value that was kept.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes down the visibility calls its object gets.
class VisibilityProbe : public Behaviour {
public:
    // Both callbacks write through this pointer without a check, so it must be set before the
    // first render step that can reach the object.
    std::vector<std::string>* calls = nullptr;
    void OnBecameVisible() override { calls->push_back(name() + " visible"); }
    void OnBecameInvisible() override { calls->push_back(name() + " invisible"); }
};

class RenderRecordsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The screen shape sets the camera's width: a half height of 5 times 1080/1920 gives the
        // half width of 2.8125 that the sprite positions below rely on.
        Screen::SetSize(1080, 1920);
    }

    // An orthographic camera of size 5 at (0, 0, -10): it sees x within ±2.8125 and y within ±5.
    Camera* MakeCamera() {
        GameObject* go = Make("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        return go->AddComponent<Camera>();
    }

    // A 1 x 1 unit sprite (100 pixels at 100 per unit) with a probe, at `at`.
    SpriteRenderer* MakeSprite(const std::string& name, const Vector3& at) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        auto* probe = go->AddComponent<VisibilityProbe>();
        // All probes share the fixture's list, which keeps the order of calls between objects as
        // well as the calls themselves.
        probe->calls = &calls;
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(Object::New<Texture2D>(100, 100), Rect(0, 0, 100, 100)));
        return r;
    }

    std::vector<std::string> calls;
};

TEST_F(RenderRecordsTest, MaterialIsCopiedOnFirstAccessAndSharedMaterialNever) {
    auto* asset = Object::New<Material>();
    asset->SetName("Glow");
    asset->SetFloat("_Power", 2);
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto* ra = a->AddComponent<SpriteRenderer>();
    auto* rb = b->AddComponent<SpriteRenderer>();
    // Two renderers share the asset so that the copy made for one can be shown to leave the
    // other's material and the asset's values alone.
    ra->SetSharedMaterial(asset);
    rb->SetSharedMaterial(asset);

    EXPECT_EQ(ra->sharedMaterial().get(), asset);
    Ref<Material> own = ra->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), asset);
    EXPECT_EQ(own->name(), "Glow (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Power"), 2);
    EXPECT_EQ(ra->material(), own) << "a second access answers the same copy";
    EXPECT_EQ(ra->sharedMaterial(), own) << "the copy is now what the renderer draws with";

    own->SetFloat("_Power", 5);
    EXPECT_FLOAT_EQ(asset->GetFloat("_Power"), 2);
    EXPECT_EQ(rb->sharedMaterial().get(), asset);

    // A material assigned as the renderer's own is not copied again; a new shared one is.
    auto* other = Object::New<Material>();
    // The assigned material takes the place of the copy. The renderer owned that copy, so the Ref
    // in own turns empty, while other is handed back as it is.
    ra->SetMaterial(other);
    EXPECT_EQ(ra->material().get(), other);
    EXPECT_FALSE(own) << "the replaced copy was this renderer's and is gone";
    ra->SetSharedMaterial(asset);
    EXPECT_NE(ra->material().get(), asset);

    // Setting the shared asset made the renderer borrow again, so the access just above made a
    // fresh copy; this one picks up that same copy to watch it die.
    Ref<Material> copy = ra->material();
    Object::DestroyImmediate(a);
    EXPECT_FALSE(copy) << "copies die with their renderer";
    EXPECT_TRUE(Ref<Material>(asset));
    EXPECT_FALSE(Make("C")->AddComponent<SpriteRenderer>()->material()) << "no shared material, no copy";
}

TEST_F(RenderRecordsTest, PropertyBlocksOverridePerRendererByNameOrId) {
    const int color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_Power"), color);
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    Runtime::Reset();
    EXPECT_EQ(Shader::PropertyToID("_Color"), color) << "ids outlive a reset, so statics may cache them";

    auto* shared = Object::New<Material>();
    auto* r = Make()->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    MaterialPropertyBlock block;
    block.SetColor(color, Color::red());
    block.SetFloat("_Power", 1);
    block.SetInt("_Angle", 90);
    r->SetPropertyBlock(block);
    block.SetFloat("_Power", 7);  // the renderer kept a copy

    MaterialPropertyBlock read;
    // Put in beforehand to show that reading a renderer's block replaces the target's contents and
    // does not merge into them.
    read.SetFloat("_Stale", 3);
    r->GetPropertyBlock(read);
    EXPECT_TRUE(r->HasPropertyBlock());
    EXPECT_EQ(read.GetColor("_Color"), Color::red());
    EXPECT_FLOAT_EQ(read.GetFloat(Shader::PropertyToID("_Power")), 1);
    EXPECT_EQ(read.GetInt("_Angle"), 90);
    EXPECT_FALSE(read.HasFloat(Shader::PropertyToID("_Stale")));
    EXPECT_EQ(shared->color(), Color::white()) << "the block leaves the material alone";

    // Setting an empty block is how an override is removed; the renderer then reports that it has
    // none.
    r->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(RenderRecordsTest, MaterialPropertiesByNameAndIdAreOneStore) {
    auto* m = Object::New<Material>();
    m->SetColor(Shader::PropertyToID("_Color"), Color::blue());
    EXPECT_EQ(m->color(), Color::blue()) << "\"_Color\" is the main colour";
    m->SetFloat(Shader::PropertyToID("_RGBChangeRate"), 0.5f);
    EXPECT_FLOAT_EQ(m->GetFloat("_RGBChangeRate"), 0.5f);
    m->SetVector("_HSVAAdjust", Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m->GetVector(Shader::PropertyToID("_HSVAAdjust")), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    auto* tex = Object::New<RenderTexture>(64, 32, 0);
    // A render texture goes in like any other texture, and "_MainTex" is the same slot that
    // mainTexture() and the main texture offset use.
    m->SetTexture("_MainTex", tex);
    EXPECT_EQ(m->mainTexture().get(), tex);
    m->SetMainTextureOffset(Vector2(0.25f, 0));
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_EQ(m->mainTextureScale(), Vector2::one());
    EXPECT_TRUE(m->HasProperty("_HSVAAdjust"));
    EXPECT_FALSE(m->HasProperty("_Unset"));
    // Reading a float that was never set answers 0, so HasProperty is what tells an unset value
    // from a stored zero.
    EXPECT_FLOAT_EQ(m->GetFloat("_Unset"), 0);
}

TEST_F(RenderRecordsTest, SortingLayerByNameOrId) {
    // An id is the layer's position in this list: Default is 0, Bullet 1 and Effect 2.
    SortingLayer::SetLayers({"Default", "Bullet", "Effect"});
    auto* r = Make()->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Effect");
    EXPECT_EQ(r->sortingLayerID(), 2);
    r->SetSortingLayerID(1);
    EXPECT_EQ(r->sortingLayerName(), "Bullet");
    // An unknown name does not keep the earlier Bullet layer: the renderer falls back to Default
    // and the log names the layer asked for.
    r->SetSortingLayerName("Nowhere");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(RenderRecordsTest, VisibilityChangesComeFromTheRenderStepInRendererOrder) {
    MakeCamera();
    SpriteRenderer* inside = MakeSprite("Inside", Vector3(0, 0, 0));
    SpriteRenderer* outside = MakeSprite("Outside", Vector3(10, 0, 0));
    // The sprite spans x from 2.7 to 3.7 and the view ends at 2.8125, so a strip about 0.11 wide
    // is inside. A test on the centre alone would miss it.
    SpriteRenderer* edge = MakeSprite("Edge", Vector3(3.2f, 0, 0));  // its half width reaches into the view
    EXPECT_FALSE(inside->isVisible()) << "nothing is known before a render step";
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Inside visible", "Edge visible"}));
    EXPECT_FALSE(outside->isVisible());

    calls.clear();
    outside->transform()->SetPosition(Vector3(0, 4, 0));
    // The sprite's top is now at -6.5, below the view's lower edge at -5. Outside was moved first,
    // yet Inside is reported first, because calls follow the order of the renderers and not the
    // order of the changes.
    inside->transform()->SetPosition(Vector3(0, -7, 0));
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Inside invisible", "Outside visible"}));

    calls.clear();
    // Disabling only marks the change. isVisible() keeps its old answer until the next step sends
    // the callback, so the flag and the callback change together.
    outside->SetEnabled(false);
    EXPECT_TRUE(outside->isVisible()) << "the step reports it";
    edge->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Outside invisible", "Edge invisible"}));
    outside->SetEnabled(true);
    calls.clear();
    // Only Outside comes back: Edge is still inactive, and its invisibility was already reported,
    // so it is not reported twice.
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Outside visible"}));
}

TEST_F(RenderRecordsTest, VisibilityFollowsCamerasTheirMasksAndWhatIsDrawn) {
    SpriteRenderer* s = MakeSprite("S", Vector3(0, 0, 0));
    RunFrames(1);
    EXPECT_FALSE(s->isVisible()) << "no camera, nothing seen";

    Camera* cam = MakeCamera();
    // Clears bit 9 and leaves the other bits set, so this camera skips layer 9 alone.
    cam->cullingMask = ~(1 << 9);
    // The layer changes while the sprite stays in view, so the mask alone decides the answer.
    // Going back to layer 0 makes it visible with no move.
    s->gameObject()->SetLayer(9);
    RunFrames(1);
    EXPECT_FALSE(s->isVisible()) << "the camera leaves layer 9 out";
    s->gameObject()->SetLayer(0);
    RunFrames(1);
    EXPECT_TRUE(s->isVisible());

    s->SetSprite(nullptr);
    RunFrames(1);
    EXPECT_FALSE(s->isVisible()) << "a renderer that draws nothing is never visible";

    // A perspective camera of 60 degrees at distance 10 sees about ±5.77 vertically.
    SpriteRenderer* high = MakeSprite("High", Vector3(0, 5.5f, 0));
    // The half height is 10 * tan(30°), about 5.77. High spans 5 to 6 and reaches in; Higher spans
    // 6.5 to 7.5 and does not. From distance 20 the half height doubles to about 11.55, which
    // takes Higher in as well.
    SpriteRenderer* higher = MakeSprite("Higher", Vector3(0, 7, 0));
    cam->orthographic = false;
    RunFrames(1);
    EXPECT_TRUE(high->isVisible());
    EXPECT_FALSE(higher->isVisible());
    cam->transform()->SetPosition(Vector3(0, 0, -20));  // moving the camera alone re-checks everything
    RunFrames(1);
    EXPECT_TRUE(higher->isVisible());
}

TEST_F(RenderRecordsTest, WithoutCamerasNothingStaysVisibleAndACameraSeesAgain) {
    Camera* cam = MakeCamera();
    SpriteRenderer* a = MakeSprite("A", Vector3(0, 0, 0));
    SpriteRenderer* b = MakeSprite("B", Vector3(1, 0, 0));
    RunFrames(1);
    ASSERT_TRUE(a->isVisible() && b->isVisible());

    // Disabled while visible, enabled again before the step that would report it, as the camera goes.
    calls.clear();
    b->SetEnabled(false);
    // The two calls cancel out before the step sees them, but B was visible in the last step and
    // the camera is now gone, so B must still get exactly one invisible call, in its usual place
    // after A.
    b->SetEnabled(true);
    cam->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A invisible", "B invisible"}));
    calls.clear();
    // A move with no camera to see it must not bring out callbacks, neither in the next step nor
    // in the one after.
    a->transform()->SetPosition(Vector3(0, 1, 0));
    RunFrames(2);
    EXPECT_TRUE(calls.empty());

    // B has not moved since it was last seen, so this passes only if a returning camera makes the
    // step look at unchanged renderers too.
    cam->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A visible", "B visible"}));
}

TEST_F(RenderRecordsTest, CameraTargetTextureGivesItsPixelSize) {
    Camera* cam = MakeCamera();
    EXPECT_EQ(cam->pixelWidth(), 1080);
    auto* rt = Object::New<RenderTexture>(256, 128, 24);
    // With a target set, pixel size and aspect come from the texture and not the screen: 256 / 128
    // is 2.
    cam->targetTexture = rt;
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_EQ(rt->descriptor().depthBufferBits, 24);
    EXPECT_TRUE(rt->Create());
    // Create() fixes the size, so this call changes nothing and leaves a line in the log.
    rt->SetSize(10, 10);
    EXPECT_EQ(rt->width(), 256) << "a created texture keeps its size";
    EXPECT_TRUE(log.Contains("already created"));
    // The camera still holds its reference to the target. Once the texture is dead the reference
    // counts as unset, and the width is the screen's 1080 again.
    Object::DestroyImmediate(rt);
    EXPECT_EQ(cam->pixelWidth(), 1080) << "a dead target falls back to the screen";
}

TEST_F(RenderRecordsTest, LineRendererPositionsWidthsAndBounds) {
    GameObject* go = Make("Laser");
    go->transform()->SetPosition(Vector3(1, 0, 0));
    auto* line = go->AddComponent<LineRenderer>();
    // Two positions make 0 and 1 the valid indices. Index 0 is never set and stays at the origin,
    // which the bounds below depend on; index 2 is refused with a log line and does not grow the
    // line.
    line->SetPositionCount(2);
    line->SetPosition(1, Vector3(0, 4, 0));
    line->SetPosition(2, Vector3(9, 9, 9));
    EXPECT_TRUE(log.Contains("out of bounds"));
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 4, 0));

    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.25f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.5f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.25f);
    // The multiplier applies on reading, on top of the stored width: the end width of 0.25 now
    // answers 0.5 and the start width of 0.5 becomes 1.
    line->SetWidthMultiplier(2);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.5f);

    // The widest point is 1 across, so the box around (0, 0, 0) and (0, 4, 0) grows by 0.5 on
    // every side. The object's own x of 1 plays no part in world space.
    EXPECT_EQ(line->bounds().min(), Vector3(-0.5f, -0.5f, -0.5f)) << "world points, widened by half the width";
    line->SetUseWorldSpace(false);
    // Now the object's position is added: x is 0 + 1 + 0.5, y is 4 + 0.5 and z is 0.5.
    EXPECT_EQ(line->bounds().max(), Vector3(1.5f, 4.5f, 0.5f)) << "local points follow the object";
    // Negative counts are raised to 0 and not stored as given.
    line->SetNumCornerVertices(-3);
    EXPECT_EQ(line->numCornerVertices(), 0);
}

TEST_F(RenderRecordsTest, TrailAddsPointsInTheRenderStepAndDropsThemAfterItsTime) {
    GameObject* go = Make("Orb");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    trail->SetMinVertexDistance(0.5f);
    // The first step places a point where the object stands, with no movement needed.
    RunFrames(1);
    EXPECT_EQ(trail->positionCount(), 1);
    // The distance of 0.2 is under the minimum of 0.5, so no point is added. The later move to x =
    // 1 is measured from the last point kept, at 0.
    go->transform()->SetPosition(Vector3(0.2f, 0, 0));
    RunFrames(1);
    EXPECT_EQ(trail->positionCount(), 1) << "closer than the minimum distance";
    go->transform()->SetPosition(Vector3(1, 0, 0));
    RunFrames(1);
    ASSERT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), Vector3(1, 0, 0));

    // The first point is two frames older than the second, so after six more frames it is past the
    // limit while the second is still kept and moves down to index 0.
    RunFrames(6);  // 0.1 s: the first point is older than the trail's time
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(1, 0, 0));

    // With a long time no point can expire, so a count that stays at 1 shows that switching
    // emission off stopped the new point at x = 5.
    trail->SetTime(10);
    trail->SetEmitting(false);
    go->transform()->SetPosition(Vector3(5, 0, 0));
    RunFrames(1);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderRecordsTest, MeshKeepsSubmeshesAndRefusesMalformedInput) {
    auto* mesh = Object::New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetColors(std::vector<Color32>(4, Color32(255, 128, 0, 255)));
    // The count comes before the triangles, because a submesh index at or past it is refused;
    // index 2 is used for that below.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 2, 1}, 0);
    mesh->SetTriangles({2, 3, 1}, 1);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->colors32()[3], Color32(255, 128, 0, 255));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 1, 0));

    // One refused call. Each must log a single error and leave the mesh as it was, which is
    // checked after the loop.
    struct Bad {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Bad> bad = {
        {"index past the vertices",
         [&] {
             // Four vertices make 3 the highest valid index, so 4 is one too far.
             mesh->SetTriangles({0, 1, 4}, 0);
         }},
        {"not whole triangles",
         [&] {
             mesh->SetTriangles({0, 1}, 0);
         }},
        {"submesh out of range",
         [&] {
             // The indices are valid here and only the submesh is wrong: the mesh has submeshes 0
             // and 1.
             mesh->SetTriangles({0, 1, 2}, 2);
         }},
        {"short texture coordinates",
         [&] {
             mesh->SetUVs(0, {{0, 0}});
         }},
        {"short colours", [&] { mesh->SetColors(std::vector<Color32>(3)); }},
    };
    for (const Bad& b : bad) {
        // Clearing before each call ties the count of one to this case; otherwise errors would add
        // up over the table.
        log.Clear();
        b.call();
        EXPECT_EQ(log.ErrorCount(), 1u) << b.what;
    }
    // Submesh 0 was the target of two bad calls and still holds its first list, so input is
    // checked before anything is replaced.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(mesh->uv().size(), 4u);

    // A mesh renderer's bounds follow its filter's mesh as it changes.
    GameObject* go = Make("Model");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    EXPECT_EQ(r->bounds().max(), Vector3(2, 2, 0));
    // The object's scale doubles the mesh bounds: the largest x goes from 1 to 3, so the renderer
    // reports 6, while y stays at 1 * 2. Nothing is set on the renderer or the filter, so a bounds
    // value kept by the renderer has to notice the change in the mesh.
    mesh->SetVertices({{0, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(r->bounds().max(), Vector3(6, 2, 0));
    EXPECT_EQ(mesh->uv().size(), 4u) << "the other lists keep the vertex count";
}

}  // namespace
}  // namespace engine
