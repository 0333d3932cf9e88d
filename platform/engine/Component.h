/*
 * Base class of whatever is attached to a GameObject, giving it a shortcut to the object's data,
 * its other components and its messages. It keeps two plain pointers, to the object and to itself
 * as a Behaviour, and owns neither. The lookups are templates on the wanted type, and the
 * accessors that touch the object are in Component.cpp.
 */
#pragma once

#include "platform/engine/MessageArg.h"
#include "platform/engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pointers are all the class needs, so forward declarations do. GameObject.h is included after the
// class, when Component is complete.
class Behaviour;
class GameObject;
class Transform;

// Something attached to a GameObject. Dies with its object.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The object's name and tag.
    const std::string& name() const override;
    void SetName(std::string n) override;
    const std::string& tag() const;
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    // Overwrites `out` even on failure, with null, so an earlier value in it does not survive a
    // miss.
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    T* AddComponent();

    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Parent of an object through its transform (null for roots).
    static const GameObject* ParentObject(const GameObject* g);

    // This component as a behaviour, or null: the activation walks ask it of every component.
    Behaviour* AsBehaviour() const { return asBehaviour_; }

private:
    // These classes reach the two private pointers directly; there is no public setter, so other
    // code cannot move a component to another object.
    friend class GameObject;
    friend class ObjectStore;
    friend class Behaviour;
    // Null until the component is attached; name, SetName and transform test for that.
    GameObject* gameObject_ = nullptr;
    // Kept as a ready pointer so that the frequent question in AsBehaviour costs a read instead of
    // a dynamic_cast.
    Behaviour* asBehaviour_ = nullptr;
};

}  // namespace engine

#include "platform/engine/GameObject.h"
