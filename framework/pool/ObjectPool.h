#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <vector>

namespace game {

// The idle instances of one template, most recently stored on top. Clear() forgets them without destroying.
class ObjectPool {
public:
    explicit ObjectPool(const engine::Ref<engine::GameObject>& go) : mSrcKeyGO_(go) {}

    const engine::Ref<engine::GameObject>& GetSrcKey() const { return mSrcKeyGO_; }
    // The top instance (possibly destroyed meanwhile), or null when empty.
    engine::Ref<engine::GameObject> GetPoolObject();
    void StorePoolObject(const engine::Ref<engine::GameObject>& go) { mObjPool_.push_back(go); }
    void Clear() { mObjPool_.clear(); }
    const std::vector<engine::Ref<engine::GameObject>>& Idle() const { return mObjPool_; }

    std::function<void(engine::GameObject*)> mCreateFunc_;

    // The template's live count in the manager, kept beside the pool so a take or a store finds it directly.
    int* mLiveCount_ = nullptr;

private:
    engine::Ref<engine::GameObject> mSrcKeyGO_;
    std::vector<engine::Ref<engine::GameObject>> mObjPool_;
};

}  // namespace game
