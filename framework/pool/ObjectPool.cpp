#include "framework/pool/ObjectPool.h"

namespace game {

engine::Ref<engine::GameObject> ObjectPool::GetPoolObject() {
    if (mObjPool_.empty()) return nullptr;
    engine::Ref<engine::GameObject> top = mObjPool_.back();
    mObjPool_.pop_back();
    return top;
}

}  // namespace game
