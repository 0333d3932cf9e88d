/*
 * Sets up a canvas on a fixed-size screen and offers static helpers that build further canvases,
 * rectangles and images. MakeImage goes through MakeRect, and both attach the new object to the
 * parent they are given. A derived fixture that overrides SetUp has to call this one before it
 * uses `canvas`.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace engine::testing_ui {

// An overlay canvas over a 1080 x 1920 screen at scale 1: canvas units are screen pixels.
class UiFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = MakeCanvas("Canvas", 0);
    }

    static Canvas* MakeCanvas(std::string name, int order) {
        GameObject* go = GameObject::Create(std::move(name), nullptr, true);
        Canvas* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        // Brings the root rectangle up to date at once, so children can be laid out against it
        // without running a frame first.
        c->UpdateRootRect();
        return c;
    }

    // A rectangle with equal min and max anchors unless given.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot, Vector2 anchored, Vector2 sizeDelta) {
        GameObject* go = GameObject::Create(name, parent, true);
        // Relies on the `true` passed to Create giving the object a RectTransform, as the cast
        // result is used directly.
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    // A full-stretch image that catches pointers.
    static Image* MakeImage(const std::string& name, Transform* parent) {
        // With anchors at opposite corners, a zero size delta makes the rectangle exactly as large
        // as its parent.
        RectTransform* rt =
            MakeRect(name, parent, Vector2(0, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), Vector2(), Vector2());
        return rt->gameObject()->AddComponent<Image>();
    }

    Canvas* canvas = nullptr;
};

}  // namespace engine::testing_ui
