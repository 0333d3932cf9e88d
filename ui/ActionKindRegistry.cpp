/*
 * Keeps the table of action kinds by name and uses it to turn a JSON list into owned actions and
 * back. Reading picks a kind by `$type`, creates the action and lets the kind fill it; writing
 * finds the kind through TypeName() and stores that name as `$type`, so the list can be read
 * again. Cloning needs no table.
 */
#include "ui/ActionKindRegistry.h"

#include <fmt/format.h>

namespace game {

// Built on first call, so kinds registered by static initializers in other .cpp files don't depend
// on initialization order.
std::map<std::string, ActionKindRegistry::Kind>& ActionKindRegistry::Kinds() {
    static std::map<std::string, Kind> kinds;
    return kinds;
}

// Map nodes don't move, so the pointer stays valid while more kinds are added.
const ActionKindRegistry::Kind* ActionKindRegistry::Find(const std::string& name) {
    auto it = Kinds().find(name);
    return it == Kinds().end() ? nullptr : &it->second;
}

std::vector<std::unique_ptr<ActionBase>> ActionKindRegistry::ReadList(const nlohmann::json& j,
                                                                      engine::ReadContext& ctx) {
    std::vector<std::unique_ptr<ActionBase>> list;
    if (!j.is_array()) {
        ctx.Problem("expected a list of actions");
        return list;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        engine::ReadContext::Scope scope(ctx, fmt::format("[{}]", i));
        const auto& node = j[i];
        const Kind* kind = nullptr;
        if (node.is_object() && node.contains("$type") && node["$type"].is_string())
            kind = Find(node["$type"].get<std::string>());
        if (!kind) {
            ctx.Problem("unknown action kind, skipped");
            // Skipping shortens the result: three entries with a bad middle one give two actions,
            // so positions may differ from the JSON indices.
            continue;
        }
        std::unique_ptr<ActionBase> action = kind->create();
        kind->read(*action, node, ctx);
        list.push_back(std::move(action));
    }
    return list;
}

nlohmann::json ActionKindRegistry::WriteList(const std::vector<std::unique_ptr<ActionBase>>& list,
                                             engine::WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& action : list) {
        const Kind* kind = action ? Find(action->TypeName()) : nullptr;
        if (!kind) continue;
        nlohmann::json node = kind->write(*action, ctx);
        // Set after write(), which returns the whole node.
        node["$type"] = action->TypeName();
        out.push_back(std::move(node));
    }
    return out;
}

std::vector<std::unique_ptr<ActionBase>> ActionKindRegistry::CloneList(
    const std::vector<std::unique_ptr<ActionBase>>& list) {
    std::vector<std::unique_ptr<ActionBase>> out;
    out.reserve(list.size());
    for (const auto& action : list)
        if (action) out.push_back(action->Clone());
    return out;
}

}  // namespace game
