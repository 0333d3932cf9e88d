#pragma once

#include "framework/Singleton.h"
#include "framework/pool/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

class PoolManager;
class PoolObjectAutoDestory;

// A caller's remembered pool of one template: takes through it skip the lookup by template. It goes stale when
// the manager forgets its pools (ClearAll, the manager's end) and is then looked up and filled again.
struct PoolHandle {
    const PoolManager* owner = nullptr;
    ObjectPool* pool = nullptr;
    std::uint32_t generation = 0;
    int prefabId = 0;
};

// Keeps the idle instances of each template inactive under its own object and hands them out again instead of
// instantiating anew. Every instance it makes carries a PoolObjectAutoDestory, so destruction elsewhere is
// noticed.
class PoolManager : public Singleton<PoolManager> {
public:
    static std::string FullTypeName() { return "Velk.Pool.PoolManager"; }

    // An active instance of `prefab` (placed where it was stored or made; the caller places it), or null.
    engine::GameObject* GetPoolObject(const engine::Ref<engine::GameObject>& prefab, bool registerPool = true);
    // The same through `cache`, which is filled on the first take and after the pools were forgotten.
    engine::GameObject* GetPoolObject(const engine::Ref<engine::GameObject>& prefab, PoolHandle& cache,
                                      bool registerPool = true);
    void StoreObject(const engine::Ref<engine::GameObject>& obj, bool destoryWhenNotPoolObj = true);
    // Forgets a handed-out instance that is being destroyed elsewhere.
    void UnStoreObject(const engine::Ref<engine::GameObject>& obj);

    engine::Routine ClearUnused(bool gc);
    engine::Routine ClearUnusedDuringTime(int oneTimeClearNum, float eachTime, bool unloadResources, bool gc);
    engine::Routine ClearUnusedDuringTimeCoroutine(int oneTimeClearNum, float eachTime, bool unloadResources, bool gc);
    void ClearAll();

    std::string GetPoolUsageInfo();
    bool NeedShowPoolUsageInfo() const;
    bool IsVaild() const { return mIsVaild_; }

    // Live count of a template (0 when unknown), for checks.
    int HotLevel(const engine::Ref<engine::GameObject>& prefab) const;
    bool IsInUse(const engine::Ref<engine::GameObject>& obj) const;
    int ObjectCount() const { return mObjectCount_; }

    std::function<void(const std::string&)> ExceptionUploadCallBack;

    void OnDestroy() override;
    ~PoolManager() override;

protected:
    void Start() override {}

private:
    using GoRef = engine::Ref<engine::GameObject>;

    ObjectPool* FindPool(const GoRef& prefab, bool registerPool);
    engine::GameObject* TakeFrom(ObjectPool& pool, const GoRef& prefab);
    void DestroyIdle(ObjectPool& pool, bool count);
    // The instance's mark, or null when it carries none (not made by a pool).
    static PoolObjectAutoDestory* MarkOf(const engine::GameObject* instance);
    // The pool the marked instance was taken from while this manager has it handed out, else null.
    ObjectPool* UsedPoolOf(const PoolObjectAutoDestory* mark) const;
    void MarkUsed(PoolObjectAutoDestory* mark, ObjectPool* pool);
    static void ForgetUsed(PoolObjectAutoDestory* mark);

    std::unordered_map<std::string, std::unique_ptr<ObjectPool>> mObjectPoolsByName_;
    std::unordered_map<GoRef, std::unique_ptr<ObjectPool>> mObjectPoolsByPrefab_;
    int mObjectCount_ = 0;
    std::unordered_map<GoRef, int> mHotLevelByPrefab_;
    // Templates in the order they were first used, with their names (the usage report follows it).
    std::vector<std::pair<GoRef, std::string>> mHotLevelOrder_;
    std::unordered_map<std::string, int> mHotLevelByName_;
    std::unordered_set<GoRef> mAllPoolObjectsHashset_;
    bool mIsVaild_ = true;
    std::string mSB_;
    engine::Ref<PoolObjectAutoDestory> mTempGetComponentObj_;
    bool mIsClearUnusedDuringTime_ = false;
};

}  // namespace game
