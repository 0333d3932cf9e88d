#include "platform/engine/TypeRegistry.h"

#include <unordered_map>

namespace engine {

namespace {

struct RegistryState {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
};

RegistryState& Reg() {
    static RegistryState s;  // first use may come from another file's static initialiser
    return s;
}

}  // namespace

const TypeInfo* TypeInfo::base() const {
    return baseType ? TypeRegistry::Find(*baseType) : nullptr;
}

const MessageHandler* TypeInfo::FindHandler(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        auto it = t->handlers.find(method);
        if (it != t->handlers.end()) return &it->second;
    }
    return nullptr;
}

const RoutineFactory* TypeInfo::FindRoutine(std::string_view routine) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        auto it = t->routines.find(routine);
        if (it != t->routines.end()) return &it->second;
    }
    return nullptr;
}

TypeInfo& TypeRegistry::Entry(std::type_index type) {
    auto& slot = Reg().byType[type];
    if (!slot) slot = std::make_unique<TypeInfo>(type);
    return *slot;
}

void TypeRegistry::IndexName(TypeInfo& info) {
    auto& byName = Reg().byName;
    auto it = byName.find(info.name);
    if (it != byName.end() && it->second != &info) {
        Log::Errorf("Type name '{}' is registered twice; keeping the first", info.name);
        return;
    }
    byName[info.name] = &info;
}

std::string TypeRegistry::UnqualifiedName(std::string_view name) {
    const size_t colon = name.rfind("::");
    if (colon != std::string_view::npos) name.remove_prefix(colon + 2);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return std::string(name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = Reg().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& byType = Reg().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second.get();
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    if (!info) {
        Log::Errorf("Unknown type '{}'", name);
        return nullptr;
    }
    if (!info->factory) {
        Log::Errorf("Type '{}' can't be created by name", name);
        return nullptr;
    }
    return info->factory();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Reg().byName) out.push_back(info);
    return out;
}

const MessageHandler* TypeRegistry::FindHandler(const Object* obj, std::string_view method) {
    const TypeInfo* info = Of(obj);
    return info ? info->FindHandler(method) : nullptr;
}

const RoutineFactory* TypeRegistry::FindRoutine(const Object* obj, std::string_view routine) {
    const TypeInfo* info = Of(obj);
    return info ? info->FindRoutine(routine) : nullptr;
}

void detail::LogArgumentMismatch(std::string_view method, const Object* self) {
    const TypeInfo* info = TypeRegistry::Of(self);
    Log::Errorf("Failed to call function {} of class {}: the message argument has another type", method,
                info ? info->name : std::string("?"));
}

}  // namespace engine
