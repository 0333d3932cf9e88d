/*
 * Checks how pointer events find their target: which graphic is hit, which handler up the
 * hierarchy takes the event, and when a press becomes a click, a drag or a hover. The fixture
 * shares one event system, a lookup of the front hit by name and a button that counts its clicks.
 * Gestures sent through UiPointer act at once, while the injected touch needs frames to run.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing_ui {
namespace {

// Writes down the hover and scroll events it gets, with its object's name.
class HoverRecorder : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler, public IScrollHandler {
public:
    // Not owned. The handlers use it unchecked, so a test must set it before the first pointer
    // event and keep the vector alive.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter " + name()); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit " + name()); }
    void OnScroll(PointerEventData& e) override {
        log->push_back("scroll " + name() + " " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }
};

// The receiver of a template-bound click.
class ClickReceiver : public Behaviour {
public:
    // Not owned, and must be set before the first click. The receiver writes 0 to stand apart from
    // the numbers the runtime listeners write.
    std::vector<int>* order = nullptr;
    void OnOk() { order->push_back(0); }
    // Makes OnOk reachable by its name, which is how the persistent call finds it.
    static void Reflect(TypeBuilder<ClickReceiver>& t) { t.Handler("OnOk", &ClickReceiver::OnOk); }
};

class EventSystemTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        // The fixture's own set-up comes first; the tests then share the event system found or
        // created here.
        testsupport::UiFixture::SetUp();
        events = EventSystem::EnsureCurrent();
    }
    // Relies on the hits being sorted front to back. The empty case is tested first because
    // front() on an empty list is undefined.
    std::string TopHit(Vector2 p) {
        const auto hits = events->RaycastAll(p);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
    // The button keeps the pointer to the counter, so the counter must live as long as clicks can
    // arrive. With zero anchors and pivot, `pos` is the lower-left corner within the parent.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int* clicks) {
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, pos, size);
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }

    EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, HitTestFollowsDrawOrderThroughCanvasesAndGroups) {
    // Both images lie under the test point, so only the order decides which is hit. Each setting
    // below is put back before the next one is tried, so that every check has a single cause.
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    MakeImage("LowImage", RectTransform::Of(low));
    Image* highImage = MakeImage("HighImage", RectTransform::Of(high));
    const Vector2 p(100, 100);
    EXPECT_EQ(TopHit(p), "HighImage");

    high->SetSortingOrder(-1);
    EXPECT_EQ(TopHit(p), "LowImage");
    high->SetSortingOrder(5);

    auto* group = highImage->gameObject()->AddComponent<CanvasGroup>();
    // A group that does not block lets the hit fall through to the canvas behind.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(p), "LowImage");
    group->SetBlocksRaycasts(true);

    // Without its raycaster the whole canvas drops out of the hit test.
    high->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopHit(p), "LowImage");
    high->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    // Inside one canvas later siblings draw on top; alpha 0 still catches pointers.
    Image* first = MakeImage("First", RectTransform::Of(high));
    first->SetColor(Color::clear());
    EXPECT_EQ(TopHit(p), "First");
    // The image stays in place but stops catching pointers, so the sibling behind it is hit.
    first->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(p), "HighImage");
    EXPECT_TRUE(EventSystem::IsPointerOverUI(p));
}

TEST_F(EventSystemTest, OverlayCanvasesTopCameraCanvasesWhichFollowCameraDepth) {
    // Each canvas gets a camera of its own, so that camera depth and sorting order can be set
    // against each other.
    auto cameraCanvas = [this](const std::string& name, float depth, int order) {
        GameObject* camGo = GameObject::Create(name + "Camera");
        camGo->transform()->SetPosition(Vector3(0, 0, -10));
        Camera* cam = camGo->AddComponent<Camera>();
        cam->depth = depth;
        Canvas* c = MakeCanvas(name, order);
        c->SetPlaneDistance(10);
        c->SetWorldCamera(cam);
        c->SetRenderMode(RenderMode::ScreenSpaceCamera);
        MakeImage(name + "Image", RectTransform::Of(c));
        return cam;
    };
    const Vector2 p(540, 960);
    Camera* near = cameraCanvas("Near", 1, 0);
    cameraCanvas("Far", 0, 50);  // a higher order does not lift it over a deeper camera
    EXPECT_EQ(TopHit(p), "NearImage");
    // Falls below the other camera's depth of 0, and the result flips although neither sorting
    // order changed.
    near->depth = -1;
    EXPECT_EQ(TopHit(p), "FarImage");
    // Wins over the canvas of order 50, so order is not compared between overlay and camera
    // canvases.
    MakeImage("OverlayImage", RectTransform::Of(canvas));  // the overlay canvas has order 0
    EXPECT_EQ(TopHit(p), "OverlayImage");
}

TEST_F(EventSystemTest, MasksMakeOutsidePointersMiss) {
    RectTransform* view = MakeRect("View", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    view->gameObject()->AddComponent<Mask>();
    // Three times the size of the masked view: (150, 150) lies inside this image but outside the
    // mask, so a miss there can only come from the mask.
    RectTransform* big = MakeRect("Big", view, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300});
    big->gameObject()->AddComponent<Image>();
    EXPECT_EQ(TopHit({50, 50}), "Big");
    EXPECT_EQ(TopHit({150, 150}), "");
    EXPECT_FALSE(EventSystem::IsPointerOverUI({150, 150}));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedControl) {
    int clicks = 0;
    // Covers x 100 to 300 and y 100 to 200, so the press at (150, 150) is inside and the release
    // at (600, 600) is outside.
    Button* b = MakeButton("Btn", RectTransform::Of(canvas), {100, 100}, {200, 100}, &clicks);
    UiPointer::Tap(b);
    EXPECT_EQ(clicks, 1);
    UiPointer::Press({150, 150});
    UiPointer::Move({600, 600});
    UiPointer::Release({600, 600});
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    UiPointer::Tap(b);
    EXPECT_EQ(clicks, 1);
    // Switched back on so that only the canvas group can hold back the last tap.
    b->SetInteractable(true);
    b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    UiPointer::Tap(b);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonInAScrollViewClicksBelowTheDragThresholdOnly) {
    RectTransform* view = MakeRect("View", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // 1000 high in a view of 400, which leaves room to scroll.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    int clicks = 0;
    Button* btn = MakeButton("Btn", content, {100, 0}, {200, 100}, &clicks);
    // MakeButton anchors to the lower left; here the button is hung from the top left of the
    // content instead.
    RectTransform* br = RectTransform::Of(btn);
    br->SetAnchorMin({0, 1});
    br->SetAnchorMax({0, 1});
    br->SetPivot({0, 1});
    br->SetAnchoredPosition({100, -10});
    const Vector2 start = UiPointer::ScreenPointOf(btn);
    // The view's top is at 400 and the button starts 10 below it, at 390. Half its height of 100
    // gives y 340; x is 100 plus half of 200.
    EXPECT_EQ(start, Vector2(200, 340));

    // Three moves of 3 stay a click. The 30 below, in moves of 10, turns into a drag that takes
    // the click away from the button.
    UiPointer::Drag(start, start + Vector2(0, 9), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->IsDragging());

    // Read just before the long drag, so the comparison covers that drag alone.
    const float before = content->anchoredPosition().y;
    UiPointer::Drag(start, start + Vector2(0, 30), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, before);
}

TEST_F(EventSystemTest, NearestHandlerTakesTheEventWithoutBubblingFurther) {
    int panelClicks = 0;
    Button* panel = MakeButton("Panel", RectTransform::Of(canvas), {0, 0}, {500, 500}, &panelClicks);
    RectTransform* toggleRect =
        MakeRect("Toggle", RectTransform::Of(panel), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    toggleRect->gameObject()->AddComponent<Image>();
    auto* toggle = toggleRect->gameObject()->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged().AddListener([&values](bool on) { values.push_back(on); });
    // Fills the toggle and has no handler of its own. The tap hits the label, climbs to the toggle
    // and stops there, so the panel's button around it gets no click.
    RectTransform* label = MakeRect("Label", toggleRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    label->gameObject()->AddComponent<Image>();
    UiPointer::Tap(label->gameObject()->GetComponent<Image>());
    // A toggle starts on, so its first tap reports false.
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_EQ(panelClicks, 0);
}

TEST_F(EventSystemTest, HoverEntersAndExitsAndScrollGoesToTheControlUnderThePointer) {
    std::vector<std::string> log;
    // A covers x 0 to 100 and B x 200 to 300. The log is set here, before any pointer moves.
    for (const auto& [name, x] : {std::pair<const char*, float>{"A", 0}, {"B", 200}}) {
        RectTransform* rt = MakeRect(name, RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {x, 0}, {100, 100});
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<HoverRecorder>()->log = &log;
    }
    UiPointer::Move({50, 50});
    UiPointer::Move({60, 50});  // still over A: nothing new
    // One move straight from A to B: the exit is reported before the enter.
    UiPointer::Move({250, 50});
    events->Scroll({250, 50}, {0, 3});
    // Nothing lies here, so B gets its exit and no one gets an enter.
    UiPointer::Move({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "scroll B 3", "exit B"}));
}

TEST_F(EventSystemTest, InjectedTouchesDriveTheEventSystemInTheInputStep) {
    int clicks = 0;
    Button* b = MakeButton("Btn", RectTransform::Of(canvas), {100, 100}, {200, 100}, &clicks);
    // The injected tap waits for frames: after the first the touch is down over the button, after
    // the second it is released and the click has come.
    InputInjector::Tap(UiPointer::ScreenPointOf(b));
    RunFrames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenersRunInOrderAndNewOnesFromTheNextClick) {
    int clicks = 0;
    Button* b = MakeButton("Btn", RectTransform::Of(canvas), {0, 0}, {100, 100}, &clicks);
    std::vector<int> order;
    // Adds a listener while the click is being handed out. The new one must not run within that
    // same click, so 3 is missing from the first result.
    b->onClick().AddListener([&] {
        order.push_back(1);
        b->onClick().AddListener([&] { order.push_back(3); });
    });
    b->onClick().AddListener([&] { order.push_back(2); });
    auto* receiver = GameObject::Create("Receiver")->AddComponent<ClickReceiver>();
    receiver->order = &order;
    // Added after the runtime listeners, yet it runs before them.
    b->onClick().AddPersistentCall(receiver->gameObject(), "OnOk");
    b->Press();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));  // the template-bound call first
    // Drops 1 and 2 and also the listener added during the first press, so the second press
    // appends just the 0.
    b->onClick().RemoveAllListeners();
    b->Press();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));  // only runtime listeners are removed
}

}  // namespace
}  // namespace engine::testing_ui

ENGINE_REGISTER_TYPE(engine::testing_ui::HoverRecorder)
ENGINE_REGISTER_TYPE(engine::testing_ui::ClickReceiver)
