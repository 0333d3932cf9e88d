#pragma once

#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeEnemy.h"

#include <memory>
#include <string>
#include <vector>

namespace bullets_test {

// A seeded battle at 1/60 s frames with the packaged layers, and builders for the objects the tests need.
class BulletsTest : public testsupport::EngineTest {
public:
    // For the free helpers of the test files.
    using testsupport::EngineTest::Make;

protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
        engine::Random::InitState(7);
        game::BulletSystem::Instance().SetStepMode(game::BulletSystem::StepMode::System);
    }

    // A pooled bullet template: trigger circle, kinematic body, sprite, the bullet.
    static engine::GameObject* BulletTemplate(float radius = 0.1f) {
        engine::GameObject* g = engine::GameObject::CreateInScene("Bullet", nullptr);
        g->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        g->GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        g->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        g->AddComponent<engine::SpriteRenderer>();
        g->AddComponent<game::NormalBullet>();
        return g;
    }

    static std::shared_ptr<game::NormalBulletAsset> BulletKind(engine::GameObject* prototype, float speed) {
        auto kind = std::make_shared<game::NormalBulletAsset>();
        kind->mPrototypeObject_ = prototype;
        kind->mStartSpeed_ = speed;
        kind->mEndSpeed_ = speed;
        kind->mScale_ = engine::Vector3(1, 1, 1);
        return kind;
    }

    static game::BulletEmitterAsset* EmitterAsset(std::shared_ptr<game::BulletBaseAsset> kind, int layer = 12) {
        auto* a = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
        a->mBulletAsset_ = std::move(kind);
        a->mCollideLayer_ = layer;
        return a;
    }

    static game::BulletEmitter* Emitter(game::BulletEmitterAsset* asset, engine::Vector3 at = {}) {
        engine::GameObject* g = Make("Emitter");
        g->transform()->SetPosition(at);
        auto* e = g->AddComponent<game::BulletEmitter>();
        e->SetBulletEmitterAsset_(asset);
        return e;
    }

    // A body on `layer` with a trigger box relay child.
    template <class T = testsupport::FakeEnemy>
    static T* Body(engine::Vector3 at, int layer = 10, engine::Vector2 size = {1, 1}) {
        engine::GameObject* g = Make("Body");
        g->transform()->SetPosition(at);
        T* body = g->AddComponent<T>();
        auto* relay = body->BeAttackTrigger();
        relay->gameObject()->SetLayer(layer);
        auto* box = relay->gameObject()->template AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return body;
    }

    // One bullet of `kind` at `at` heading along `dir`, fired by `creator` (may be null).
    static game::NormalBullet* Shoot(game::NormalBulletAsset& kind, engine::Vector3 at, engine::Vector3 dir = {0, 1, 0},
                                     int layer = 12, game::AttackerAndAttackable* creator = nullptr) {
        const engine::Quaternion facing = engine::Quaternion::FromToRotation(engine::Vector3::up(), dir);
        engine::GameObject* g = kind.GetBullet(creator, creator, at, at, nullptr, dir, facing, layer, 1);
        return g ? g->GetComponent<game::NormalBullet>() : nullptr;
    }

    // An object on `layer` (a screen edge, the outside area) for direct contacts.
    static engine::GameObject* OnLayer(int layer) {
        engine::GameObject* g = Make("Layer" + std::to_string(layer));
        g->SetLayer(layer);
        return g;
    }

    // Live bullets in spawn order.
    static std::vector<game::NormalBullet*> Live() {
        std::vector<game::NormalBullet*> out;
        game::BulletSystem::Instance().ForEachLive([&](game::NormalBullet& b) { out.push_back(&b); });
        return out;
    }
};

}  // namespace bullets_test
