#pragma once

#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace testsupport {

// A child "Weapon" of `holder`, `y` above it, firing the packaged group asset with that attack.
inline game::BulletEmitterGroup* ArmWithGroup(engine::Transform* holder, const char* group, float attack, float y = 0) {
    engine::GameObject* weapon = engine::GameObject::Create("Weapon", holder);
    weapon->transform()->SetLocalPosition({0, y, 0});
    auto* g = weapon->AddComponent<game::BulletEmitterGroup>();
    g->mBulletEmitterGroupAsset_ = engine::Resources::Load<game::BulletEmitterGroupAsset>(group);
    g->CreateBulletEmitterFromBulletEmitterGroupAsset();
    g->SetAttackValue(attack);
    return g;
}

}  // namespace testsupport
