/*
 * Tests the display helpers: animation gate, particle sorting and timing, canvas layers, layout
 * refresh and effects that happen once at start. Where a component works at start, its fields are
 * set first and a frame is run afterwards; values changed after that frame show what a late change
 * does. Sorting layers, the time scale and the window counter are static state shared beyond a
 * single test object.
 */
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/BaseComponent.h"
#include "ui/extenders/ImageOptions.h"
#include "ui/extenders/UI_CanvasSortingLayerOption.h"
#include "ui/extenders/UI_ChangePosition.h"
#include "ui/extenders/UI_EventDrugExtend.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/extenders/UI_EventExtendLimit_SkeletonGraphics_Animation.h"
#include "ui/extenders/UI_ParticleRenderOption.h"
#include "ui/extenders/UI_ParticleRenderUVUnTimeScale.h"
#include "ui/extenders/UI_RebuiildLayout.h"
#include "ui/extenders/UI_ReferenceImage.h"
#include "ui/extenders/VelkCanvasLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using namespace game;

class DisplayExtendersTest : public testsupport::UiTest {};

// An empty playing name stands for a cleared track.
struct TrackCase {
    std::string playing;
    bool passes;
};

TEST_F(DisplayExtendersTest, AnimationGatePassesOnlyListedAnimationsOrAnEmptyTrack) {
    auto* data = engine::DataAsset::CreateInstance<engine::SkeletonDataAsset>();
    // One animation is really called "idle|run", the very text of the list, to show that the list
    // is split and not compared whole.
    for (const char* name : {"idle", "run", "jump", "idle|run"}) data->animations.push_back({name, 1.0f});
    GameObject* go = Make("Hero");
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = data;
    graphic->Initialize(true);
    auto* gate = go->AddComponent<UI_EventExtendLimit_SkeletonGraphics_Animation>();
    auto* extend = go->AddComponent<UI_EventExtend>();
    gate->mSC_ = graphic;
    gate->mApplyAnimationNames_ = "idle|run";
    int clicks = 0;
    extend->OnClick = [&](engine::PointerEventData&) { ++clicks; };
    RunFrames(1);
    engine::PointerEventData e;
    // Clicks sent through the extender must agree with the gate: the running total goes 1, 2, 3
    // for the passing cases and stays at 3 for the last two.
    int expected = 0;
    for (const TrackCase& c : {TrackCase{"", true}, TrackCase{"idle", true}, TrackCase{"run", true},
                               TrackCase{"jump", false}, TrackCase{"idle|run", false}}) {
        if (c.playing.empty())
            graphic->animationState()->ClearTrack(0);
        else
            graphic->animationState()->SetAnimation(0, c.playing, true);
        EXPECT_EQ(gate->IsApply(), c.passes) << c.playing;
        extend->OnPointerClick(e);
        expected += c.passes ? 1 : 0;
        EXPECT_EQ(clicks, expected) << c.playing;
    }
    // Names never read (no graphic at start): everything passes.
    auto* lateGate = Make("Late")->AddComponent<UI_EventExtendLimit_SkeletonGraphics_Animation>();
    lateGate->mApplyAnimationNames_ = "idle";
    // Start returns early here because mSC_ is null, so the name set is never made; the graphic
    // assigned afterwards still plays "idle|run" from the loop, which a set holding only "idle"
    // would refuse.
    RunFrames(1);
    lateGate->mSC_ = graphic;
    EXPECT_TRUE(lateGate->IsApply());
}

TEST_F(DisplayExtendersTest, DragExtenderCallsEachSetDelegate) {
    auto* drag = Make("Handle")->AddComponent<UI_EventDrugExtend>();
    // Collects one letter per delegate call, so the final text checks the order as well as the
    // count.
    std::string seen;
    drag->OnDragEnter = [&](engine::PointerEventData&) { seen += "b"; };
    drag->OnDragEnd = [&](engine::PointerEventData&) { seen += "e"; };
    engine::PointerEventData e;
    drag->OnBeginDrag(e);
    drag->OnDrag(e);  // no delegate set: nothing
    drag->OnEndDrag(e);
    EXPECT_EQ(seen, "be");
}

TEST_F(DisplayExtendersTest, ParticlesTakeTheCanvasSortingWithAFudgeForTheirFormerOrder) {
    engine::SortingLayer::SetLayers({"Default", "Common", "PopUp", "TopMost"});
    GameObject* root = Make("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("PopUp");
    canvas->SetSortingOrder(7);
    GameObject* fx = GameObject::Create("Fx", root->transform());
    auto* renderer = fx->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSortingOrder(2);
    auto* option = root->AddComponent<UI_ParticleRenderOption>();
    // With a destination canvas given, no window or particle system is needed, and the renderers
    // are looked up under the canvas's object, which includes Fx.
    option->mDestCanvas_ = canvas;
    RunFrames(1);
    EXPECT_EQ(renderer->sortingOrder(), 7);
    EXPECT_EQ(renderer->sortingLayerName(), "PopUp");
    // From a fudge of 0 and a former order of 2: 0 + 2 * -0.1 = -0.2.
    EXPECT_FLOAT_EQ(renderer->sortingFudge(), -0.2f);
}

TEST_F(DisplayExtendersTest, ParticlesInASelfRegisteringWindowWaitAFrameForItsOrder) {
    GameObject* window = Make("Window");
    auto* canvas = window->AddComponent<engine::Canvas>();
    window->AddComponent<UI_Window>()->autoRegister_ = true;
    GameObject* fx = GameObject::Create("Fx", window->transform());
    fx->AddComponent<engine::ParticleSystemRenderer>();
    fx->AddComponent<engine::ParticleSystem>();
    // No window is assigned, so Start has to find it among the parents of Fx.
    fx->AddComponent<UI_ParticleRenderOption>();
    canvas->SetSortingOrder(3);
    RunFrames(1);
    // Changed after Start has run but before the waiting routine resumes; an immediate apply would
    // have copied 3.
    canvas->SetSortingOrder(12);  // what the window's own start would set
    RunFrames(2);
    EXPECT_EQ(fx->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 12);
}

TEST_F(DisplayExtendersTest, ParticleUvPropertyRunsInRealTimeWhilePaused) {
    GameObject* fx = Make("Fx");
    auto* renderer = fx->AddComponent<engine::ParticleSystemRenderer>();
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    auto* uv = fx->AddComponent<UI_ParticleRenderUVUnTimeScale>();
    uv->mPs_ = ps;
    uv->mPropertyName_ = "_UvTime";
    // A scale of 0 stops scaled time, so a property that still grows must come from the real
    // clock.
    engine::Time::SetTimeScale(0);
    RunFrames(2);
    const int id = engine::Shader::PropertyToID("_UvTime");
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The absolute value depends on how long the engine has been running, so the test compares two
    // readings about 0.5 s apart.
    const float first = block.GetFloat(id);
    RunSeconds(0.5);
    renderer->GetPropertyBlock(block);
    EXPECT_NEAR(block.GetFloat(id) - first, 0.5f, 0.05f);
    // The scale is static state, so the test puts it back to normal.
    engine::Time::SetTimeScale(1);
}

TEST_F(DisplayExtendersTest, CanvasOptionDrawsAboveItsSourceAndMovesTheCounter) {
    auto* src = Make("Src")->AddComponent<engine::Canvas>();
    src->SetSortingLayerName("PopUp");
    src->SetSortingOrder(40);
    GameObject* go = Make("Target");
    auto* target = go->AddComponent<engine::Canvas>();
    auto* option = go->AddComponent<UI_CanvasSortingLayerOption>();
    // The source's 40 plus a change of 2 puts the target at 42, and syncing moves the manager's
    // counter to 43, one past it.
    option->mSrcCanvas_ = src;
    option->mChangeValue_ = 2;
    option->mSyncUIManagerSortingOrder_ = true;
    // With no source canvas the option must leave its own canvas alone, here at order 5.
    auto* orphan = Make("NoSource")->AddComponent<UI_CanvasSortingLayerOption>();
    orphan->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    RunFrames(1);
    EXPECT_TRUE(target->overrideSorting());
    EXPECT_EQ(target->sortingLayerName(), "PopUp");
    EXPECT_EQ(target->sortingOrder(), 42);
    EXPECT_EQ(UI_Manager::WindowsSortingOder(), 43);
    EXPECT_EQ(orphan->GetComponent<engine::Canvas>()->sortingOrder(), 5);
}

TEST_F(DisplayExtendersTest, CanvasLayerTakesTheGivenOrRootLayerAndLogsAMissingRoot) {
    GameObject* root = Make("Root");
    root->AddComponent<engine::Canvas>()->SetSortingLayerName("TopMost");
    GameObject* nested = GameObject::Create("Nested", root->transform());
    auto* nestedCanvas = nested->AddComponent<engine::Canvas>();
    // CanvasTag stays false here, so the layer comes from the root canvas above.
    nested->AddComponent<VelkCanvasLayer>();
    GameObject* tagged = Make("Tagged");
    tagged->AddComponent<engine::Canvas>();
    // Tagged but without a RootCanvas: Start logs the error and returns, so the canvas keeps
    // "Default".
    tagged->AddComponent<VelkCanvasLayer>()->CanvasTag = true;
    RunFrames(1);
    EXPECT_EQ(nestedCanvas->sortingLayerName(), "TopMost");
    EXPECT_EQ(tagged->GetComponent<engine::Canvas>()->sortingLayerName(), "Default");
    EXPECT_EQ(log.Count("ParentCanvas Miss!"), 1);
}

TEST_F(DisplayExtendersTest, LayoutRefresherMarksOnAMeshChangeAndClearsLate) {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::Canvas>();
    GameObject* label = GameObject::Create("Label", root->transform(), true);
    label->AddComponent<engine::Image>();
    auto* refresher = label->AddComponent<UI_RebuiildLayout>();
    refresher->mDestRT_ = dynamic_cast<engine::RectTransform*>(root->transform());
    ASSERT_TRUE(refresher->mDestRT_);
    RunFrames(1);
    engine::VertexHelper vh;
    // Called directly to mark the flag without a real mesh change; the next frame's LateUpdate
    // clears it.
    refresher->ModifyMesh(vh);
    EXPECT_TRUE(refresher->mNeedRefresh_);
    RunFrames(1);
    EXPECT_FALSE(refresher->mNeedRefresh_);
    // A disabled component and, further down, one without a destination must ignore the change, so
    // no mark is left behind.
    refresher->SetEnabled(false);
    refresher->ModifyMesh(vh);
    EXPECT_FALSE(refresher->mNeedRefresh_);
    refresher->SetEnabled(true);
    refresher->mDestRT_ = nullptr;
    refresher->ModifyMesh(vh);
    EXPECT_FALSE(refresher->mNeedRefresh_);
}

TEST_F(DisplayExtendersTest, StartOnlyAidsShiftHideAndRestyleOnce) {
    GameObject* a = Make("A");
    a->transform()->SetLocalPosition({1, 2, 3});
    auto* shift = Make("Shift")->AddComponent<UI_ChangePosition>();
    // The null entry must be skipped without stopping the shift.
    shift->mGameOjectList_ = {a, nullptr};
    shift->mOffset_ = {10, -5};
    auto* reference = Make("Ref")->AddComponent<UI_ReferenceImage>();
    // Three frames, not one, so an offset applied on every frame would show as x = 31 instead of
    // 11.
    RunFrames(3);
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(11, -3, 3));
    EXPECT_FALSE(reference->gameObject()->activeSelf());

    auto* image = Make("Img")->AddComponent<engine::Image>();
    ImageOptions options;
    options.m_Color = engine::Color::red();
    options.m_ImageType = engine::Image::Type::Filled;
    options.m_FillMethod = engine::Image::FillMethod::Vertical;
    options.m_FillOrigin = 1;
    options.m_Clockwise = false;
    options.SynchronousToImage(image);
    EXPECT_EQ(image->color(), engine::Color::red());
    EXPECT_EQ(image->type(), engine::Image::Type::Filled);
    EXPECT_EQ(image->fillOrigin(), 1);  // set after the method, which resets it
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FALSE(image->fillClockwise());
}

TEST_F(DisplayExtendersTest, AddToPutsAStrayParentUnderOneSharedRoot) {
    GameObject* outer = Make("Outer");
    GameObject* page = GameObject::Create("Page", outer->transform(), true);
    // View starts outside Outer; AddTo must move it under Page and slip a root between Page and
    // Outer, giving Outer, VelkUI, Page, View.
    auto* view = Make("View")->AddComponent<BaseComponent>();
    view->AddTo(page->transform());
    engine::Transform* root = page->transform()->parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "VelkUI");
    EXPECT_EQ(root->parent(), outer->transform());
    EXPECT_EQ(view->transform()->parent(), page->transform());
    EXPECT_NE(root->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    ASSERT_NE(GameObject::Find("VelkUIEvent"), nullptr);
    EXPECT_NE(GameObject::Find("VelkUIEvent")->GetComponent<engine::EventSystem>(), nullptr);

    auto* second = Make("Second")->AddComponent<BaseComponent>();
    // A null parent falls back to the root made above, and the count of 1 shows that no second
    // event system was created.
    second->AddTo(nullptr);
    EXPECT_EQ(second->transform()->parent(), root);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::EventSystem>().size(), 1u);
}

}  // namespace
