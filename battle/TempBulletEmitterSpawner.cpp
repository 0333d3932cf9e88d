// The controller's one-off emitters ("BulletEmitter_Temp"), made from a packaged emitter asset.
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <memory>

namespace game {

namespace {

// Stateless: what a spawned emitter needs is put on its own game object, so one spawner can serve
// any number of calls.
class TempBulletEmitterSpawner final : public IBulletEmitterSpawner {
public:
    engine::GameObject* Spawn(const std::string& resourcePath, engine::Behaviour* attacker,
                              const engine::Vector3& worldPos, bool forceDestroy) override {
        // The asset is loaded before the object is created, so a wrong path returns null and
        // leaves no empty emitter in the scene.
        const auto asset = engine::Resources::Load<BulletEmitterAsset>(resourcePath);
        if (!asset) {
            engine::Log::Warning("CreateBulletEmitter: no emitter asset " + resourcePath);
            return nullptr;
        }
        engine::GameObject* go = engine::GameObject::Create("BulletEmitter_Temp");
        go->transform()->SetPosition(worldPos);
        auto* emitter = go->AddComponent<BulletEmitter>();
        // An attacker that is null or of another type is accepted: the emitter is still made, just
        // without copied attack and buff data.
        if (auto* from = dynamic_cast<AttackerAndAttackable*>(attacker)) {
            emitter->CopyAttackDataFrom(from);
            emitter->CopyBufCreatorDataFrom(from, true);
        }
        emitter->SetBulletEmitterAsset_(asset.get());
        if (forceDestroy) emitter->SetForceDestory();
        return go;
    }
};

// Initialising this constant installs the factory during static initialisation, with no explicit
// call. Nothing reads the constant, so the file must be linked in for the spawner to exist.
[[maybe_unused]] const bool kInstalled = [] {
    BulletEmitterSpawnerSlot::Install([] { return std::make_unique<TempBulletEmitterSpawner>(); });
    return true;
}();

}  // namespace

}  // namespace game
