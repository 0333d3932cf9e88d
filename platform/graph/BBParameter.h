#pragma once

#include "platform/engine/EnumNames.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graph/Variable.h"

#include <string>
#include <type_traits>

namespace engine {

class Blackboard;
class Task;

// A task parameter: a constant, or bound by name to a blackboard variable. Files write
// {"value": 2} for a constant and {"name": "speed"} for a binding. A parameter is a member of
// its task: it joins the task while the task is being constructed, and the runtime binds it to
// the owner's blackboard when the graph starts.
class BBParameterBase {
public:
    BBParameterBase();
    BBParameterBase(const BBParameterBase& o);
    BBParameterBase& operator=(const BBParameterBase& o);
    virtual ~BBParameterBase();

    // The bound variable's name; empty for a constant.
    const std::string& name() const { return name_; }
    void SetName(std::string n);
    bool IsBound() const { return !name_.empty(); }
    // Bound to a name that no blackboard has supplied.
    bool IsUnresolved() const { return IsBound() && !variable_; }
    Variable* variable() const { return variable_; }

    // The constant's text, or "$" + the variable's name.
    virtual std::string ToString() const = 0;

    // The runtime's: finds the variable; false when the blackboard lacks it.
    bool Bind(const Blackboard* bb);
    void Unbind() { variable_ = nullptr; }

protected:
    std::string name_;
    Variable* variable_ = nullptr;

private:
    friend class Task;
    Task* task_ = nullptr;
};

template <class T>
class BBParameter final : public BBParameterBase {
public:
    BBParameter() = default;
    BBParameter(T v) : value_(std::move(v)) {}  // NOLINT: constants convert, as in `duration = 0.5f`
    BBParameter& operator=(const T& v) {
        SetValue(v);
        return *this;
    }

    // The variable's value converted to T when bound (the constant's when the variable is
    // missing or of another kind), else the constant.
    T value() const {
        if (variable_) {
            T out = value_;
            if (FromVariableValue(variable_->Get(), out)) return out;
        }
        return value_;
    }
    // Writes the bound variable, else the constant.
    void SetValue(const T& v) {
        if (variable_ && variable_->Set(ToVariableValue(v))) return;
        value_ = v;
    }
    operator T() const { return value(); }  // NOLINT: reads like the value it stands for

    std::string ToString() const override {
        if (IsBound()) return "$" + name_;
        if constexpr (std::is_same_v<T, std::string>) {
            return value_;
        } else if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<std::int64_t>(value_);
            if (auto n = EnumNames::NameOf(typeid(T), raw)) return std::string(*n);
            return std::to_string(raw);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return StringFormat::ToString(FormatArg(value_));
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return StringFormat::Format("({0}, {1})", value_.x, value_.y);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return StringFormat::Format("({0}, {1}, {2})", value_.x, value_.y, value_.z);
        } else if constexpr (detail::IsRefType<T>::value) {
            auto* p = value_.get();
            return p ? detail::AsObject(p)->name() : "None";
        } else {
            return {};
        }
    }

    static void Reflect(TypeBuilder<BBParameter>& t) {
        t.Field("value", &BBParameter::value_);
        t.Field("name", &BBParameter::name_);
    }

private:
    T value_{};
};

}  // namespace engine
