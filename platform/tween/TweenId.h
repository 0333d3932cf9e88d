#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// What bulk control (kill, pause, play, complete) selects tweens by. An int, a string and an object never match
// one another; an object id also matches tweens whose target is that object or one of its components.
class TweenId {
public:
    struct ObjectKey {
        int instanceId = 0;
        bool operator==(const ObjectKey&) const = default;
    };

    TweenId() = default;
    TweenId(int id) : value_(id) {}                       // NOLINT: ids are written as plain values
    TweenId(std::string id) : value_(std::move(id)) {}    // NOLINT
    TweenId(const char* id) : value_(std::string(id)) {}  // NOLINT
    template <class T>
    requires requires(const T* t) { t->GetInstanceID(); }
    TweenId(const T* object) : value_(ObjectKey{object ? object->GetInstanceID() : 0}) {}  // NOLINT
    template <class R>
    requires requires(const R& r) { r.InstanceID(); }
    TweenId(const R& ref) : value_(ObjectKey{ref.InstanceID()}) {}  // NOLINT

    static TweenId Object(int instanceId) {
        TweenId id;
        id.value_ = ObjectKey{instanceId};
        return id;
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsObject() const { return std::holds_alternative<ObjectKey>(value_); }
    int objectId() const { return IsObject() ? std::get<ObjectKey>(value_).instanceId : 0; }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string, ObjectKey> value_;
};

}  // namespace engine
