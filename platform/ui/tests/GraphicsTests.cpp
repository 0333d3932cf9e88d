/*
 * Checks which vertices the UI graphics produce and when they rebuild them. The mesh tests set up
 * a graphic, read its vertices straight back and compare counts and corner positions, with six
 * vertices per quad. One test sends a raycast through two overlapping canvases to see which is hit
 * first. The rebuild test runs CanvasUpdateRegistry by hand and counts builds through a mesh
 * effect placed beside the image.
 */
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Shadow.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace engine::testing_ui {
namespace {

// Counts the mesh builds of the graphic it sits beside.
class BuildCounter : public BaseMeshEffect {
public:
    // Leaves the mesh as it is, so the counter observes builds without changing their result.
    void ModifyMesh(VertexHelper&) override { ++builds; }
    int builds = 0;
};

class GraphicsTest : public testsupport::UiFixture {
protected:
    // Anchors and pivot sit at the bottom-left, so local vertex positions start at 0 and can be
    // compared directly with widths and heights.
    Image* Sized(Vector2 size) {
        RectTransform* rt = MakeRect("Img", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {}, size);
        return rt->gameObject()->AddComponent<Image>();
    }
};

TEST_F(GraphicsTest, ImageModesBuildTheirQuads) {
    Ref<Texture2D> tex = Object::New<Texture2D>(256, 256);
    Sprite* sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100);
    Image* img = Sized({200, 100});
    img->SetSprite(sprite);
    EXPECT_EQ(img->vertices().size(), 6u);
    img->SetType(Image::Type::Tiled);
    // A tile that is cut off still costs a whole quad: 200 / 64 and 100 / 32 are both 3.125, which
    // gives 4 columns and 4 rows.
    EXPECT_EQ(img->vertices().size(), 6u * 4 * 4);  // 64 x 32 tiles over 200 x 100
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    ASSERT_EQ(img->vertices().size(), 6u);
    // A quarter of the 200 width is 50, and vertex 2 lies on the right, cut edge of the quad.
    EXPECT_FLOAT_EQ(img->vertices()[2].position.x, 50);
    // An amount of zero yields no vertices at all, not a quad of zero width.
    img->SetFillAmount(0);
    EXPECT_TRUE(img->vertices().empty());
    // The native size comes from the sprite's 64 x 32 rectangle, not from the 256 x 256 texture
    // behind it.
    img->SetNativeSize();
    EXPECT_EQ(RectTransform::Of(img)->sizeDelta(), Vector2(64, 32));
}

TEST_F(GraphicsTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Sprite* sprite = Sprite::Create(Object::New<Texture2D>(64, 64), Rect(0, 0, 64, 32));
    Image* img = Sized({100, 100});
    img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    const auto& v = img->vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].position.y - v[2].position.y, 50);  // 2:1 inside a square
}

TEST_F(GraphicsTest, RawImageNativeSizeAndShadowModifier) {
    RectTransform* rt = MakeRect("Raw", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {}, {10, 10});
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(Object::New<Texture2D>(128, 64));
    raw->SetUvRect(Rect(0, 0, 0.5f, 1));
    raw->SetNativeSize();
    // Half of the 128 texels across and the full 64 down give a square.
    EXPECT_EQ(rt->sizeDelta(), Vector2(64, 64));
    auto* shadow = rt->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -2});
    const auto& v = raw->vertices();
    // Six vertices for the shadow and six for the image itself. The top-left corner (0, 64) moved
    // by (2, -2) is (2, 62).
    ASSERT_EQ(v.size(), 12u);
    // The moved copy comes first and the original draws last, on top.
    EXPECT_EQ(v[0].position.xy(), Vector2(2, 62));
    EXPECT_EQ(v[6].position.xy(), Vector2(0, 64));
}

TEST_F(GraphicsTest, SortingLayersOrderCanvasesBeforeTheirOrder) {
    SortingLayer::SetLayers({"Default", "Popup"});
    // The order of -10 is far below the other canvas's 50, so only the later sorting layer can put
    // this one in front.
    Canvas* popup = MakeCanvas("Popup", -10);
    popup->SetSortingLayerName("Popup");
    MakeImage("Below", RectTransform::Of(MakeCanvas("Default", 50)));
    MakeImage("Above", RectTransform::Of(popup));
    const auto hits = EventSystem::EnsureCurrent()->RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Above");
    // An unknown name falls back to the value 0 and leaves one log line.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Missing"), 0);
    EXPECT_EQ(log.Count("Unknown sorting layer \"Missing\""), 1u);
}

TEST_F(GraphicsTest, AGraphicIsRebuiltOncePerUpdateHoweverOftenItIsMarked) {
    Image* img = Sized({10, 10});
    auto* counter = img->gameObject()->AddComponent<BuildCounter>();
    CanvasUpdateRegistry::PerformUpdate();
    const int first = counter->builds;
    // Adding the components builds nothing more than this one mesh; the work waits for the update.
    EXPECT_EQ(first, 1);
    for (float a : {0.1f, 0.2f, 0.3f}) img->SetColor(Color(1, 1, 1, a));
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(counter->builds, first + 1) << "three marks, one build";
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(counter->builds, first + 1) << "nothing marked";
    img->SetColor(Color::white());
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(counter->builds, first + 2) << "marked again after an update";
    // Switched off and on again (a pooled object coming back): queued again and rebuilt.
    img->gameObject()->SetActive(false);
    img->gameObject()->SetActive(true);
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(counter->builds, first + 3);
}

}  // namespace
}  // namespace engine::testing_ui

// The class sits in an unnamed namespace, whose members are also found through the enclosing one,
// so this qualified name resolves from outside.
ENGINE_REGISTER_TYPE(engine::testing_ui::BuildCounter)
