/*
 * Places a laser object, sets up its line, puts a pooled hit effect at the point struck and turns
 * an angle into a direction. No state is kept between calls; only the hit effect reaches outside
 * its arguments, to the pool.
 */
#include "bullets/LaserSupport.h"

#include "framework/pool/PoolManager.h"
#include "platform/engine/Mathf.h"
#include "platform/physics/Collider2D.h"

#include <cmath>

namespace game {

void LaserSupport::Place(engine::Transform* t, const engine::Vector3& worldPos, engine::Transform* localNode,
                         const engine::Quaternion& rotation) {
    t->SetParent(localNode, true);
    // Set after parenting, so the world position holds whatever the parent's own transform is.
    t->SetPosition(worldPos);
    const engine::Vector3 euler = rotation.eulerAngles();
    t->SetRotation(engine::Quaternion::Euler(0, euler.y, euler.z));
}

void LaserSupport::SetUpLine(engine::LineRenderer& line, const LineLook& look) {
    // Without the flag or a name the line keeps its current sorting.
    if (look.useCustomRenderLayer && look.renderLayerName) {
        line.SetSortingLayerName(*look.renderLayerName);
        line.SetSortingOrder(look.sortingOrder);
    }
    line.SetNumCornerVertices(look.cornerVertices);
    line.SetNumCapVertices(look.capVertices);
    line.SetSharedMaterial(look.material);
    line.SetStartWidth(look.startWidth);
    line.SetEndWidth(look.startWidth);
    line.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    line.SetReceiveShadows(false);
}

void LaserSupport::SpawnHitEffect(const engine::Ref<engine::GameObject>& prefab, const engine::Collider2D* collider,
                                  const engine::Vector3& from) {
    if (!prefab || !collider) return;
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* effect = pool ? pool->GetPoolObject(prefab, true) : nullptr;
    if (!effect) return;
    const engine::Vector2 p = collider->ClosestPoint(engine::Vector2(from.x, from.y));
    effect->transform()->SetPosition(engine::Vector3(p.x, p.y, from.z - 0.02f));
}

engine::Vector3 LaserSupport::Heading(float angleZ) {
    // Negated because x falls as the angle grows: 90 gives a = -90 degrees and the heading (-1, 0,
    // 0), which is left.
    const float a = -angleZ * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::sin(a), std::cos(a), 0).normalized();
}

}  // namespace game
