#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/GameProtoObjectDatas.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace game {

// Prototype objects of the registry, loaded on first request and kept until released.
class GameProtoObjectsManager : public Singleton<GameProtoObjectsManager> {
public:
    // Engine start-up hook, after the first scene has loaded.
    static void InitWhenEngineStart();
    void InitWhenGameProtoObjectsRefresh();

    // Null for an unknown id or name, a missing registry or resource, or an object of another kind.
    template <class T>
    T* GetProtoObject(int index) {
        return Cast<T>(GetProtoObjectRaw(index), index);
    }
    template <class T>
    T* GetProtoObject(const std::string& name) {
        auto it = mNameToIndexDic_.find(name);
        return it == mNameToIndexDic_.end() ? nullptr : GetProtoObject<T>(it->second);
    }

    void ReleaseProtoObject(int index);
    void ReleaseProtoObject(const std::string& name);
    // The engine frees unused assets on its own; `systemGC` has nothing more to collect here.
    void ReleaseProtoObjectByGroup(const std::string& group, bool systemGC);
    void ReleaseAll();

    bool IsProtoObjectLoaded(int index) const;
    bool IsProtoObjectLoaded(const std::string& name) const;

private:
    engine::Object* GetProtoObjectRaw(int index);
    template <class T>
    T* Cast(engine::Object* o, int index) {
        if (!o) return nullptr;
        if (T* t = dynamic_cast<T*>(o)) return t;
        engine::Log::Error("[GameProtoObjectsManager]GetProtoObject invalid cast : [" + EntryName(index) + "]");
        return nullptr;
    }
    std::string EntryName(int index) const;
    int EntryCount() const;

    engine::Ref<GameProtoObjectDatas> mDatas;
    std::unordered_set<engine::Ref<engine::Object>> mProtoObjectHashSaver_;
    std::unordered_map<int, engine::Ref<engine::Object>> mProtoObjecIntFinder_;
    std::unordered_map<std::string, engine::Ref<engine::Object>> mProtoObjectStringFinder_;
    std::unordered_map<std::string, int> mNameToIndexDic_;
};

}  // namespace game
