#include "framework/pool/PoolManager.h"

#include "framework/pool/PoolObjectAutoDestory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <exception>
#include <utility>

ENGINE_REGISTER_TYPE(game::PoolManager)

namespace game {

namespace {

// Bumped whenever a manager forgets its pools, so every remembered PoolHandle goes stale at once.
std::uint32_t g_poolGeneration = 1;

}  // namespace

PoolManager::~PoolManager() {
    ++g_poolGeneration;
}

int PoolManager::HotLevel(const GoRef& prefab) const {
    auto it = mHotLevelByPrefab_.find(prefab);
    return it == mHotLevelByPrefab_.end() ? 0 : it->second;
}

ObjectPool* PoolManager::FindPool(const GoRef& prefab, bool registerPool) {
    auto it = mObjectPoolsByPrefab_.find(prefab);
    if (it != mObjectPoolsByPrefab_.end()) return it->second.get();
    if (!registerPool) return nullptr;
    it = mObjectPoolsByPrefab_.emplace(prefab, std::make_unique<ObjectPool>(prefab)).first;
    auto [live, made] = mHotLevelByPrefab_.emplace(prefab, 0);
    if (made) mHotLevelOrder_.emplace_back(prefab, prefab->name());
    // Map entries keep their address until the maps are cleared, which forgets the pools too.
    it->second->mLiveCount_ = &live->second;
    return it->second.get();
}

engine::GameObject* PoolManager::GetPoolObject(const GoRef& prefab, bool registerPool) {
    if (!prefab) return nullptr;
    ObjectPool* pool = FindPool(prefab, registerPool);
    return pool ? TakeFrom(*pool, prefab) : nullptr;
}

engine::GameObject* PoolManager::GetPoolObject(const GoRef& prefab, PoolHandle& cache, bool registerPool) {
    if (!prefab) return nullptr;
    if (cache.owner != this || cache.generation != g_poolGeneration || cache.prefabId != prefab.InstanceID() ||
        !cache.pool) {
        cache = PoolHandle{this, FindPool(prefab, registerPool), g_poolGeneration, prefab.InstanceID()};
        if (!cache.pool) return nullptr;
    }
    return TakeFrom(*cache.pool, prefab);
}

engine::GameObject* PoolManager::TakeFrom(ObjectPool& from, const GoRef& prefab) {
    ObjectPool* pool = &from;
    // Idle instances destroyed meanwhile are dropped, and the next one is tried.
    engine::Ref<PoolObjectAutoDestory> stored;
    GoRef instance = pool->GetPoolObject(&stored);
    while (!instance && !pool->Idle().empty()) instance = pool->GetPoolObject(&stored);
    PoolObjectAutoDestory* mark = nullptr;
    if (!instance) {
        ++mObjectCount_;
        try {
            engine::GameObject* made = engine::Object::Instantiate(prefab);
            if (!made) throw std::runtime_error("instantiation gave nothing");
            mark = MarkOf(made);
            if (!mark) mark = made->AddComponent<PoolObjectAutoDestory>();
            stored = mark;
            instance = made;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PoolManager.GetPoolObject: ") + e.what());
            if (ExceptionUploadCallBack) ExceptionUploadCallBack(GetPoolUsageInfo());
            return nullptr;
        }
        mAllPoolObjectsHashset_.insert(instance);
    }
    if (int* live = pool->mLiveCount_) ++*live;
    // Spawns come in bursts (a ring fires 20 at once): the instances of the next takes start loading now.
    pool->PrefetchNextTakes();
    instance->SetActive(true);
    // An OnEnable may have destroyed the instance or its mark; the mark is looked up after the hooks, as the
    // in-use entry was made after them. The one it was stored with is still its first while it lives, as
    // components are only ever added after it.
    if (engine::GameObject* g = instance.get()) {
        mark = stored.get();
        if (!mark) mark = MarkOf(g);
        if (mark) MarkUsed(mark, pool);
    }
    return instance.get();
}

PoolObjectAutoDestory* PoolManager::MarkOf(const engine::GameObject* instance) {
    return instance ? instance->GetComponent<PoolObjectAutoDestory>() : nullptr;
}

ObjectPool* PoolManager::UsedPoolOf(const PoolObjectAutoDestory* mark) const {
    if (!mark || mark->mUsedBy_ != this || mark->mUsedGeneration_ != g_poolGeneration) return nullptr;
    return mark->mUsedPool_;
}

void PoolManager::MarkUsed(PoolObjectAutoDestory* mark, ObjectPool* pool) {
    mark->mUsedBy_ = this;
    mark->mUsedPool_ = pool;
    mark->mUsedGeneration_ = g_poolGeneration;
}

void PoolManager::ForgetUsed(PoolObjectAutoDestory* mark) {
    mark->mUsedBy_ = nullptr;
    mark->mUsedPool_ = nullptr;
    mark->mUsedGeneration_ = 0;
}

bool PoolManager::IsInUse(const GoRef& obj) const {
    return UsedPoolOf(MarkOf(obj.get())) != nullptr;
}

void PoolManager::StoreObject(const GoRef& obj, bool destoryWhenNotPoolObj) {
    engine::GameObject* g = obj.get();
    // One going down with its holder (an icon under a closing window) goes with it: its mark forgets it then.
    if (!g || g->IsBeingDestroyed()) return;
    PoolObjectAutoDestory* mark = MarkOf(g);
    if (ObjectPool* pool = UsedPoolOf(mark)) {
        const engine::Ref<PoolObjectAutoDestory> kept(mark);
        g->transform()->SetParent(transform(), true);
        g->SetActive(false);
        if (int* live = pool->mLiveCount_) --*live;
        pool->StorePoolObject(obj, kept.get());
        // A hook above may have destroyed the mark (its OnDestroy then forgot the instance already).
        if (PoolObjectAutoDestory* still = kept.get()) ForgetUsed(still);
    } else if (destoryWhenNotPoolObj && !mAllPoolObjectsHashset_.count(obj)) {
        engine::Object::Destroy(obj);
    }
}

void PoolManager::UnStoreObject(const GoRef& obj) {
    PoolObjectAutoDestory* mark = MarkOf(obj.get());
    ObjectPool* pool = UsedPoolOf(mark);
    if (!pool) return;
    if (int* live = pool->mLiveCount_) --*live;
    ForgetUsed(mark);
}

void PoolManager::DestroyIdle(ObjectPool& pool, bool count) {
    for (const GoRef& idle : pool.Idle()) {
        if (!idle) continue;
        mAllPoolObjectsHashset_.erase(idle);
        engine::Object::Destroy(idle);
        if (count) --mObjectCount_;
    }
    pool.Clear();
}

engine::Routine PoolManager::ClearUnused(bool gc) {
    for (auto& [key, pool] : mObjectPoolsByPrefab_) DestroyIdle(*pool, true);
    for (auto& [key, pool] : mObjectPoolsByName_) DestroyIdle(*pool, true);
    if (gc)
        co_await engine::Resources::UnloadUnusedAssets();
    else
        co_await engine::NextFrame();
}

engine::Routine PoolManager::ClearUnusedDuringTime(int oneTimeClearNum, float eachTime, bool unloadResources, bool gc) {
    if (mIsClearUnusedDuringTime_) co_return;
    mIsClearUnusedDuringTime_ = true;
    engine::Routine clearing = ClearUnusedDuringTimeCoroutine(oneTimeClearNum, eachTime, unloadResources, gc);
    co_await StartCoroutine(std::move(clearing));
}

engine::Routine PoolManager::ClearUnusedDuringTimeCoroutine(int, float, bool unloadResources, bool) {
    for (auto& [key, pool] : mObjectPoolsByPrefab_) DestroyIdle(*pool, true);
    for (auto& [key, pool] : mObjectPoolsByName_) DestroyIdle(*pool, true);
    co_await engine::NextFrame();
    if (unloadResources) co_await engine::Resources::UnloadUnusedAssets();
    mIsClearUnusedDuringTime_ = false;
}

void PoolManager::ClearAll() {
    // The instances handed out, in instance-id order.
    std::vector<GoRef> used;
    for (const GoRef& obj : mAllPoolObjectsHashset_)
        if (obj && IsInUse(obj)) used.push_back(obj);
    std::sort(used.begin(), used.end());
    for (const GoRef& obj : used) {
        ForgetUsed(MarkOf(obj.get()));
        engine::Object::Destroy(obj);
    }
    for (auto& [key, pool] : mObjectPoolsByPrefab_) DestroyIdle(*pool, false);
    mObjectPoolsByPrefab_.clear();
    for (auto& [key, pool] : mObjectPoolsByName_) DestroyIdle(*pool, false);
    mAllPoolObjectsHashset_.clear();
    mObjectPoolsByName_.clear();
    mObjectCount_ = 0;
    mHotLevelByPrefab_.clear();
    mHotLevelOrder_.clear();
    mHotLevelByName_.clear();
    ++g_poolGeneration;
}

std::string PoolManager::GetPoolUsageInfo() {
    mSB_ = "PoolUsage =";
    for (const auto& [prefab, name] : mHotLevelOrder_) {
        int live = HotLevel(prefab);
        if (live >= 4) mSB_ += "[PN:" + name + " RC:" + std::to_string(live) + "] ";
    }
    return mSB_;
}

bool PoolManager::NeedShowPoolUsageInfo() const {
    for (const auto& [key, live] : mHotLevelByPrefab_)
        if (live > 3) return true;
    return false;
}

void PoolManager::OnDestroy() {
    mIsVaild_ = false;
    engine::Log::Info("[PoolManager] PoolManager OnDestory");
    Singleton<PoolManager>::OnDestroy();
}

}  // namespace game
