#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Binds the fields of a generated holder class to the children of its template, by path and, failing that,
// by name anywhere below. A missing or mistyped child logs one line naming the holder and the child.
class UiHolderBinding {
public:
    UiHolderBinding(std::string_view holder, Transform* root) : holder_(holder), root_(root) {}

    template <class T>
    void operator()(Ref<T>& field, std::string_view name, std::string_view path, std::string_view typeName) {
        field = nullptr;
        Transform* t = Locate(name, path);
        if (!t) {
            Log::Error("[" + std::string(holder_) + "] child \"" + std::string(name) + "\" is missing");
            return;
        }
        T* found = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            found = t->gameObject();
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            found = dynamic_cast<T*>(t);
        } else {
            found = t->gameObject()->GetComponent<T>();
        }
        if (!found) {
            Log::Error("[" + std::string(holder_) + "] child \"" + std::string(name) + "\" has no " +
                       std::string(typeName));
            return;
        }
        field = found;
    }

private:
    Transform* Locate(std::string_view name, std::string_view path) const {
        if (!root_) return nullptr;
        if (Transform* t = root_->Find(path)) return t;
        return FindByName(root_, name);
    }
    static Transform* FindByName(Transform* t, std::string_view name) {
        for (int i = 0; i < t->childCount(); ++i) {
            Transform* c = t->GetChild(i);
            if (c->name() == name) return c;
            if (Transform* deeper = FindByName(c, name)) return deeper;
        }
        return nullptr;
    }

    std::string_view holder_;
    Transform* root_;
};

}  // namespace engine
