#pragma once

#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/ControllerTest.h"
#include "ui/GameProtoObjectsManager.h"

namespace playertest {

// A fighter over the battle's steering surface: the orthographic camera of the game scene (size 5 at
// z = -10 over a 1080 × 1920 screen, so the playfield is ±2.8125 by ±5), a layer-8 surface at z = 0, the
// controller's playfield limits and the plane registered as the controller's player.
class PlayerFixture : public testsupport::ControllerTest {
protected:
    static constexpr float kHalfWidth = 2.8125f;
    static constexpr float kHalfHeight = 5;

    void SetUp() override {
        ControllerTest::SetUp();
        game::GameProtoObjectsManager::InitWhenEngineStart();
        engine::GameObject* eye = Make("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>()->orthographicSize = kHalfHeight;
        eye->transform()->SetPosition({0, 0, -10});
        engine::GameObject* surface = Make("SteeringSurface");
        surface->SetLayer(8);
        surface->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.01f});
        SetPlayfield(-kHalfWidth, -kHalfWidth, kHalfWidth, kHalfWidth);
        engine::GameObject* plane = Make("Player");
        plane->AddComponent<engine::CircleCollider2D>();
        player = plane->AddComponent<game::Player>();
        player->mColliderCom_ = plane->GetComponent<engine::CircleCollider2D>();
        player->SetmMaxHp(1000);
        player->SetmHp(1000);
        gm->mPlayer_ = player;
    }

    // Left and right edges at the bottom and the top of a ±5 playfield.
    void SetPlayfield(float minLeft, float maxLeft, float minRight, float maxRight) {
        gm->mMinScreenY_ = -kHalfHeight;
        gm->mMaxScreenY_ = kHalfHeight;
        gm->mMinLeftScreenX_ = minLeft;
        gm->mMaxLeftScreenX_ = maxLeft;
        gm->mMinRightScreenX_ = minRight;
        gm->mMaxRightScreenX_ = maxRight;
    }

    // The screen point over a world point of the surface.
    static engine::Vector2 ScreenOf(float x, float y) {
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        return {(x + kHalfWidth) / (2 * kHalfWidth) * w, (y + kHalfHeight) / (2 * kHalfHeight) * h};
    }
    static void Finger(engine::TouchPhase phase, float x, float y) {
        engine::InputInjector::Touch(0, ScreenOf(x, y), phase);
    }
    static float TimeScale() { return static_cast<float>(engine::Time::timeScale()); }

    game::Player* player = nullptr;
};

}  // namespace playertest
