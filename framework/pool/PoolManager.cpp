#include "framework/pool/PoolManager.h"

#include "framework/pool/PoolObjectAutoDestory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <exception>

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
    GoRef instance = pool->GetPoolObject();
    while (!instance && !pool->Idle().empty()) instance = pool->GetPoolObject();
    if (!instance) {
        ++mObjectCount_;
        try {
            engine::GameObject* made = engine::Object::Instantiate(prefab);
            if (!made) throw std::runtime_error("instantiation gave nothing");
            if (!made->GetComponent<PoolObjectAutoDestory>()) made->AddComponent<PoolObjectAutoDestory>();
            instance = made;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PoolManager.GetPoolObject: ") + e.what());
            if (ExceptionUploadCallBack) ExceptionUploadCallBack(GetPoolUsageInfo());
            return nullptr;
        }
        mAllPoolObjectsHashset_.insert(instance);
    }
    if (int* live = pool->mLiveCount_) ++*live;
    PrefetchNextIdle(*pool);
    instance->SetActive(true);
    MarkUsed(instance, pool);
    return instance.get();
}

// Spawns come in bursts (a ring fires 20 at once) and each activation walks an idle instance's scattered,
// long-untouched objects: the next one's start loading while this one is activated.
void PoolManager::PrefetchNextIdle(const ObjectPool& pool) {
    if (pool.Idle().empty()) return;
    const engine::GameObject* next = pool.Idle().back().get();
    if (!next) return;
    __builtin_prefetch(next->transform());
    for (int i = 0, n = next->componentCount(); i < n; ++i) {
        const char* c = reinterpret_cast<const char*>(next->GetComponentAtIndex(i));
        __builtin_prefetch(c);
        __builtin_prefetch(c + 64);
        __builtin_prefetch(c + 128);
    }
}

void PoolManager::MarkUsed(const GoRef& instance, ObjectPool* pool) {
    if (mSpareUsedNodes_.empty()) {
        mUsedPoolObjectDic_[instance] = pool;
        return;
    }
    auto node = std::move(mSpareUsedNodes_.back());
    mSpareUsedNodes_.pop_back();
    node.key() = instance;
    node.mapped() = pool;
    auto placed = mUsedPoolObjectDic_.insert(std::move(node));
    if (!placed.inserted) {
        placed.position->second = pool;
        placed.node.key() = GoRef();
        mSpareUsedNodes_.push_back(std::move(placed.node));
    }
}

void PoolManager::ForgetUsed(std::unordered_map<GoRef, ObjectPool*>::iterator used) {
    auto node = mUsedPoolObjectDic_.extract(used);
    node.key() = GoRef();
    mSpareUsedNodes_.push_back(std::move(node));
}

void PoolManager::StoreObject(const GoRef& obj, bool destoryWhenNotPoolObj) {
    if (!obj) return;
    auto used = mUsedPoolObjectDic_.find(obj);
    if (used != mUsedPoolObjectDic_.end()) {
        ObjectPool* pool = used->second;
        obj->transform()->SetParent(transform(), true);
        obj->SetActive(false);
        if (int* live = pool->mLiveCount_) --*live;
        pool->StorePoolObject(obj);
        ForgetUsed(used);
    } else if (destoryWhenNotPoolObj && !mAllPoolObjectsHashset_.count(obj)) {
        engine::Object::Destroy(obj);
    }
}

void PoolManager::UnStoreObject(const GoRef& obj) {
    // The entry goes even when its object is already gone, so dead instances never stay counted as in use.
    auto used = mUsedPoolObjectDic_.find(obj);
    if (used == mUsedPoolObjectDic_.end()) return;
    if (int* live = used->second->mLiveCount_) --*live;
    ForgetUsed(used);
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
    co_await StartCoroutine(ClearUnusedDuringTimeCoroutine(oneTimeClearNum, eachTime, unloadResources, gc));
}

engine::Routine PoolManager::ClearUnusedDuringTimeCoroutine(int, float, bool unloadResources, bool) {
    for (auto& [key, pool] : mObjectPoolsByPrefab_) DestroyIdle(*pool, true);
    for (auto& [key, pool] : mObjectPoolsByName_) DestroyIdle(*pool, true);
    co_await engine::NextFrame();
    if (unloadResources) co_await engine::Resources::UnloadUnusedAssets();
    mIsClearUnusedDuringTime_ = false;
}

void PoolManager::ClearAll() {
    for (auto& [obj, pool] : mUsedPoolObjectDic_)
        if (obj) engine::Object::Destroy(obj);
    mUsedPoolObjectDic_.clear();
    mSpareUsedNodes_.clear();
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
