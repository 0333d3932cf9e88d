#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class PoolObjectAutoDestory;

// The idle instances of one template, most recently stored on top. Clear() forgets them without destroying.
class ObjectPool {
public:
    explicit ObjectPool(const engine::Ref<engine::GameObject>& go) : mSrcKeyGO_(go) {}

    const engine::Ref<engine::GameObject>& GetSrcKey() const { return mSrcKeyGO_; }
    // The top instance (possibly destroyed meanwhile), or null when empty; `mark` gets the pool mark it was
    // stored with.
    engine::Ref<engine::GameObject> GetPoolObject(engine::Ref<PoolObjectAutoDestory>* mark = nullptr);
    void StorePoolObject(const engine::Ref<engine::GameObject>& go, PoolObjectAutoDestory* mark = nullptr);
    void Clear() {
        mObjPool_.clear();
        mPlaces_.clear();
    }
    const std::vector<engine::Ref<engine::GameObject>>& Idle() const { return mObjPool_; }
    // Starts loading the memory of the instances the next takes will hand out (see PoolManager::TakeFrom).
    void PrefetchNextTakes() const;

    std::function<void(engine::GameObject*)> mCreateFunc_;

    // The template's live count in the manager, kept beside the pool so a take or a store finds it directly.
    int* mLiveCount_ = nullptr;

private:
    // Where an idle instance's pieces were when it was stored: addresses to prefetch, never read through (a
    // piece destroyed meanwhile leaves a stale address, which a prefetch ignores).
    struct Place {
        static constexpr int kParts = 8;
        const engine::GameObject* object = nullptr;
        std::array<const engine::Component*, kParts> parts{};
        std::uint32_t slot = 0;
        engine::Ref<PoolObjectAutoDestory> mark;
    };

    engine::Ref<engine::GameObject> mSrcKeyGO_;
    std::vector<engine::Ref<engine::GameObject>> mObjPool_;
    std::vector<Place> mPlaces_;  // beside mObjPool_
};

}  // namespace game
