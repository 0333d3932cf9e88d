/*
 * Builds a repeatable battle scene for timing whole frames. The constructor resets the runtime,
 * seeds both random sources, places the enemies and the player, then makes one bullet prototype
 * and one emitter asset per side and spawns the emitters that share them. Nothing moves until the
 * caller runs frames. The destructor resets the runtime again, so two battles must not be alive at
 * once.
 */
#pragma once

#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/FakeEnemy.h"

#include <memory>
#include <random>
#include <vector>

namespace bullets_bench {

inline constexpr double kFrame = 1.0 / 60.0;

// Makes the prototype a bullet asset points at through mPrototypeObject_: trigger circle,
// kinematic body, renderer and bullet script. It ends inactive so that the template itself does
// not fly or hit.
inline engine::GameObject* BulletTemplate(const char* name, int layer) {
    engine::GameObject* g = engine::GameObject::CreateInScene(name, nullptr);
    g->SetLayer(layer);
    auto* c = g->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.08f);
    c->SetIsTrigger(true);
    g->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    g->AddComponent<engine::SpriteRenderer>();
    g->AddComponent<game::NormalBullet>();
    g->SetActive(false);
    return g;
}

inline game::BulletEmitterAsset* Pattern(engine::GameObject* prototype, int layer, int fan, float range, float aim,
                                         float waveGap, float speed, float life) {
    auto kind = std::make_shared<game::NormalBulletAsset>();
    kind->mPrototypeObject_ = prototype;
    kind->mVaildCollideTime_ = 1;
    kind->mStartSpeed_ = kind->mEndSpeed_ = speed;
    kind->mLiveTime_ = life;
    kind->mScale_ = engine::Vector3(1, 1, 1);
    auto* a = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
    a->mBulletAsset_ = kind;
    a->mCollideLayer_ = layer;
    a->mEmitCountOneWave_ = fan;
    a->mEmitRange_ = range;
    a->mEmitAngle_ = aim;
    a->mEmitIntervalTimeEachWave_ = waveGap;
    return a;
}

inline void Emitter(game::BulletEmitterAsset* a, engine::Vector3 at) {
    engine::GameObject* g = engine::GameObject::Create("Emitter");
    g->transform()->SetPosition(at);
    g->AddComponent<game::BulletEmitter>()->SetBulletEmitterAsset_(a);
}

// A bullet screen: 80 enemy emitters (rings of 20 every 0.5 s, 2.5 s of flight: ~8,000 enemy bullets), 20
// player emitters (fans of 13 every 0.1 s, 1 s of flight: ~2,000 live once those that hit are gone), 100
// enemy bodies and the player, on the packaged layers.
struct HeavyBattle {
    // Not owned here; the destructor resets the runtime instead of deleting them.
    std::vector<testsupport::FakeEnemy*> enemies;
    testsupport::FakeEnemy* player = nullptr;

    HeavyBattle() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Random::InitState(7);
        game::BulletSystem::Instance().SetStepMode(game::BulletSystem::StepMode::System);
        // Fixed seed, with one generator feeding the enemies first and the emitters later: adding
        // or reordering draws shifts the positions after them. Inside braces x is drawn before y,
        // an order the language guarantees.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-3, 3);
        std::uniform_real_distribution<float> y(0.5f, 5);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* g = engine::GameObject::Create("Enemy");
            g->transform()->SetPosition({x(rng), y(rng), 0});
            auto* enemy = g->AddComponent<testsupport::FakeEnemy>();
            enemies.push_back(enemy);
            // Room for 65,536 hits, so that recording one does not reallocate the list in the
            // middle of a timed frame.
            enemy->hits.reserve(1 << 16);
            auto* box = enemy->BeAttackTrigger()->gameObject()->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.3f, 0.3f});
            box->SetIsTrigger(true);
        }
        engine::GameObject* p = engine::GameObject::Create("Player");
        p->transform()->SetPosition({0, -3, 0});
        player = p->AddComponent<testsupport::FakeEnemy>();
        player->hits.reserve(1 << 16);
        player->BeAttackTrigger()->gameObject()->SetLayer(9);
        auto* core = player->BeAttackTrigger()->gameObject()->AddComponent<engine::CircleCollider2D>();
        core->SetRadius(0.15f);
        core->SetIsTrigger(true);

        engine::GameObject* enemyBullet = BulletTemplate("EnemyBullet", 12);
        engine::GameObject* playerBullet = BulletTemplate("PlayerBullet", 11);
        game::BulletEmitterAsset* ring = Pattern(enemyBullet, 12, 20, 360, 180, 0.5f, 1.5f, 2.5f);
        // 20 emitters × 13 bullets × 10 waves a second × 1 s gives 2,600 in flight before hits
        // remove any.
        game::BulletEmitterAsset* fan = Pattern(playerBullet, 11, 13, 40, 0, 0.1f, 6, 1);
        for (int i = 0; i < 80; ++i) Emitter(ring, {x(rng), y(rng), 0});
        // x runs from -1.9 to 1.9 (-1.9 + 0.2 × 19), a row centred on the player at y = -3.
        for (int i = 0; i < 20; ++i) Emitter(fan, {-1.9f + 0.2f * static_cast<float>(i), -3, 0});
    }
    ~HeavyBattle() { engine::Runtime::Reset(); }
};

}  // namespace bullets_bench
