#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <functional>
#include <vector>

namespace game {

struct GameObjectExtension {
    // Appends the T components of the tree (depth first, children in order). `addToListCheckFunc` filters what
    // is added; a node whose component `goOnRecursionCheckFunc` rejects (it is asked with null too) keeps its
    // subtree out.
    template <class T>
    static void GetComponentsInChildrenByRecursion(engine::GameObject* obj, std::vector<T*>& saveList, bool includeSelf,
                                                   const std::function<bool(T*)>& addToListCheckFunc = {},
                                                   const std::function<bool(T*)>& goOnRecursionCheckFunc = {}) {
        if (!engine::IsAlive(obj)) return;
        if (includeSelf) {
            T* own = obj->GetComponent<T>();
            if (own && (!addToListCheckFunc || addToListCheckFunc(own))) saveList.push_back(own);
            if (goOnRecursionCheckFunc && !goOnRecursionCheckFunc(own)) return;
        }
        engine::Transform* t = obj->transform();
        for (int i = 0; i < t->childCount(); ++i)
            GetComponentsInChildrenByRecursion(t->GetChild(i)->gameObject(), saveList, true, addToListCheckFunc,
                                               goOnRecursionCheckFunc);
    }
};

}  // namespace game
