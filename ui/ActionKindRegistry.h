#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/SerialContext.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ActionBase.h"

namespace game {

// The kinds an action tree may hold, by the "$type" written for each node.
class ActionKindRegistry {
public:
    struct Kind {
        std::function<std::unique_ptr<ActionBase>()> create;
        std::function<void(ActionBase&, const nlohmann::json&, engine::ReadContext&)> read;
        std::function<nlohmann::json(const ActionBase&, engine::WriteContext&)> write;
    };

    template <class K>
    static bool Register(const std::string& name) {
        Kinds()[name] = Kind{
            [] { return std::make_unique<K>(); },
            [](ActionBase& a, const nlohmann::json& j, engine::ReadContext& ctx) {
                engine::ReadFields(engine::RecordInfo<K>(), static_cast<K*>(&a), j, ctx);
            },
            [](const ActionBase& a, engine::WriteContext& ctx) {
                return engine::WriteFields(engine::RecordInfo<K>(), static_cast<const K*>(&a), ctx);
            }};
        return true;
    }
    static const Kind* Find(const std::string& name);

    // A list of nodes, each {"$type": kind, fields...}; unknown kinds are logged and skipped.
    static std::vector<std::unique_ptr<ActionBase>> ReadList(const nlohmann::json& j, engine::ReadContext& ctx);
    static nlohmann::json WriteList(const std::vector<std::unique_ptr<ActionBase>>& list, engine::WriteContext& ctx);
    static std::vector<std::unique_ptr<ActionBase>> CloneList(const std::vector<std::unique_ptr<ActionBase>>& list);

private:
    static std::map<std::string, Kind>& Kinds();
};

}  // namespace game

#define GAME_ACTION_CAT2(a, b) a##b
#define GAME_ACTION_CAT(a, b) GAME_ACTION_CAT2(a, b)
// Registers an action kind under its class name (in the kind's .cpp).
#define GAME_REGISTER_ACTION_KIND(K)                                                                 \
    [[maybe_unused]] static const bool GAME_ACTION_CAT(gameActionKind_, __COUNTER__) = \
        ::game::ActionKindRegistry::Register<K>(#K)
