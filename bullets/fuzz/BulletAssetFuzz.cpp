// Bullet patterns: any bytes read as a packaged emitter asset and as a group asset, then fired for a few
// frames. A damaged asset loads what it can and fires what it has, never a crash or a hang.
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class Asset, class Fire>
void LoadAndFire(Fire fire) {
    engine::Ref<Asset> asset = engine::Resources::Load<Asset>("Pattern");
    if (asset) {
        engine::GameObject* owner = engine::GameObject::Create("Owner");
        fire(*owner, asset.get());
        engine::Runtime::RunFrames(20, 1.0 / 60.0);
        engine::Resources::UnloadAsset(asset.get());
    }
    engine::Runtime::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "Pattern.json");
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    LoadAndFire<game::BulletEmitterAsset>([](engine::GameObject& g, game::BulletEmitterAsset* a) {
        g.AddComponent<game::BulletEmitter>()->SetBulletEmitterAsset_(a);
    });
    LoadAndFire<game::BulletEmitterGroupAsset>([](engine::GameObject& g, game::BulletEmitterGroupAsset* a) {
        auto* group = g.AddComponent<game::BulletEmitterGroup>();
        group->mBulletEmitterGroupAsset_ = a;
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    });
    return 0;
}
