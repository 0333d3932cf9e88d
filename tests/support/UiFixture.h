/*
 * Gives each UI test a fixed screen size and a ready root canvas, with helpers that build
 * rectangles and images below it. SetUp makes the canvas through MakeCanvas, which a test can call
 * again for further canvases with another sorting order. MakeImage builds on MakeRect, and both
 * take the parent transform to hang the new object on.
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

namespace testsupport {

// An overlay canvas over a 1080 x 1920 screen at scale 1: canvas units are screen pixels.
class UiFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size comes before the canvas because MakeCanvas works out the root rectangle at
        // once.
        engine::Screen::SetSize(1080, 1920);
        canvas = MakeCanvas("Canvas", 0);
    }

    static engine::Canvas* MakeCanvas(std::string name, int order) {
        engine::GameObject* go = engine::GameObject::Create(std::move(name), nullptr, true);
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(order);
        go->AddComponent<engine::GraphicRaycaster>();
        // Sizes the root now, so a test can use the canvas without running a frame first.
        c->UpdateRootRect();
        return c;
    }

    // A rectangle with equal min and max anchors unless given.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                           engine::Vector2 anchored, engine::Vector2 sizeDelta) {
        engine::GameObject* go = engine::GameObject::Create(name, parent, true);
        // Relies on the last argument of Create giving the object a RectTransform as its
        // transform.
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    // A full-stretch image that catches pointers.
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent) {
        // Anchors at opposite corners with no size delta make the image as large as its parent:
        // 1080 x 1920 directly under the canvas.
        engine::RectTransform* rt = MakeRect(name, parent, engine::Vector2(0, 0), engine::Vector2(1, 1),
                                             engine::Vector2(0.5f, 0.5f), engine::Vector2(), engine::Vector2());
        return rt->gameObject()->AddComponent<engine::Image>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace testsupport
