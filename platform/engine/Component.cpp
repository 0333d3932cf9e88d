/*
 * Lets a component act as its game object: name, tag, transform and messages are all forwarded to
 * gameObject_. The name and transform calls also work on a component that has no object yet, while
 * the tag and message calls need one to be attached.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

// Once attached, this renames the whole object, so its other components report the new name too.
// Before that, the name is stored in the component itself.
void Component::SetName(std::string n) {
    if (gameObject_)
        gameObject_->SetName(std::move(n));
    else
        Object::SetName(std::move(n));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}
void Component::SetTag(std::string t) {
    gameObject_->SetTag(std::move(t));
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

void Component::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    gameObject_->SendMessage(method, arg, options);
}
void Component::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    gameObject_->BroadcastMessage(method, arg, options);
}
void Component::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    gameObject_->SendMessageUpwards(method, arg, options);
}

// Takes a non-null object and answers only its direct parent, so walking to the root means calling
// it again on each result until null.
const GameObject* Component::ParentObject(const GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

}  // namespace engine
