#include "framework/pool/PoolObjectAutoDestory.h"

#include "framework/pool/PoolManager.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(game::PoolObjectAutoDestory)

namespace game {

void PoolObjectAutoDestory::OnDestroy() {
    // Only a live manager is asked: asking would otherwise make a new one during teardown.
    if (!PoolManager::IsInstantiated()) return;
    if (PoolManager* manager = PoolManager::GetInstance()) manager->UnStoreObject(gameObject());
}

}  // namespace game
