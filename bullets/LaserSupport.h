#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BulletBaseAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

#include <string>

namespace engine {
class Collider2D;
}

namespace game {

// What the beam and the ray laser share: how a shot becomes a laser object, how the asset reaches the lasers
// of one emitter, the line set-up and the pooled hit effect.
struct LaserSupport {
    // The laser's own look of its line.
    struct LineLook {
        bool useCustomRenderLayer = false;
        const std::string* renderLayerName = nullptr;
        int sortingOrder = 0;
        int cornerVertices = 0;
        int capVertices = 0;
        engine::Ref<engine::Material> material;
        float startWidth = 0;
    };

    // A new object carrying a `Laser` on `layer`, reset and set up from `asset` with the creator's attack data,
    // placed under `localNode` at `worldPos`, turned only about y and z.
    template <class Laser, class Asset>
    static Laser* Spawn(const Asset& asset, AttackerAndAttackable* creator, const engine::Vector3& worldPos,
                        engine::Transform* localNode, const engine::Quaternion& rotation, int layer, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        auto* laser = go->AddComponent<Laser>();
        laser->Reset();
        laser->InitBy(asset);
        laser->CopyAttackDataFrom(creator);
        laser->CopyBufCreatorDataFrom(creator, true);
        Place(go->transform(), worldPos, localNode, rotation);
        return laser;
    }

    // Every `Laser` on `root` and below it.
    template <class Laser, class Fn>
    static void ForEachUnder(engine::GameObject* root, bool includeInactive, Fn&& fn) {
        if (!root) return;
        for (Laser* laser : root->GetComponentsInChildren<Laser>(includeInactive)) fn(*laser);
    }

    static void Place(engine::Transform* t, const engine::Vector3& worldPos, engine::Transform* localNode,
                      const engine::Quaternion& rotation);
    static void SetUpLine(engine::LineRenderer& line, const LineLook& look);
    // The pooled hit effect at `collider`'s point nearest `from`, just in front of the laser.
    static void SpawnHitEffect(const engine::Ref<engine::GameObject>& prefab, const engine::Collider2D* collider,
                               const engine::Vector3& from);
    // The heading of an object turned `angleZ` degrees about z (0 is up).
    static engine::Vector3 Heading(float angleZ);
};

// The laser kinds' reach into their live lasers: attack changes and pauses go to every `Laser` under the
// emitter's object (resuming wakes inactive ones too, a paused beam being inactive).
template <class Laser>
class LaserKind : public BulletBaseAsset {
public:
    void SetAttackValue(float v, engine::GameObject* root) override {
        LaserSupport::ForEachUnder<Laser>(root, false, [v](Laser& l) { l.SetAttackValue(v); });
    }
    void PauseEmit(engine::GameObject* root) override {
        LaserSupport::ForEachUnder<Laser>(root, false, [](Laser& l) { l.Pause(); });
    }
    void ResumeEmit(engine::GameObject* root) override {
        LaserSupport::ForEachUnder<Laser>(root, true, [](Laser& l) { l.Resume(); });
    }
};

}  // namespace game
