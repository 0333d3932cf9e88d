/*
 * Reads, writes and clones lists of owned Base records through a table that maps a type name to
 * three functions. Registration fills the table during static initialisation; ReadList then picks
 * an entry by a node's "$type", and WriteList picks it by the item's TypeName(). The two names
 * must agree with the registered one, or a record cannot make the round trip. ListField packs the
 * list operations into one field description for the record that owns the list.
 */
#pragma once

#include "platform/engine/SerialContext.h"
#include "platform/engine/TypeRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The kinds a polymorphic list of editor records may hold (action trees, tutorial
// steps), by the "$type" written for each node. `Base` answers TypeName() and Clone().
template <class Base>
class KindRegistry {
public:
    // Hides the concrete type behind Base, so the list code needs no knowledge of it.
    struct Kind {
        std::function<std::unique_ptr<Base>()> create;
        std::function<void(Base&, const nlohmann::json&, engine::ReadContext&)> read;
        std::function<nlohmann::json(const Base&, engine::WriteContext&)> write;
    };
    using List = std::vector<std::unique_ptr<Base>>;

    template <class K>
    static bool Register(const std::string& name) {
        // A second registration under the same name replaces the first. The static casts below
        // hold only if the object really is a K: reading gets one from create, while writing
        // relies on TypeName() naming the item's own class.
        Kinds()[name] = Kind{[] { return std::make_unique<K>(); },
                             [](Base& a, const nlohmann::json& j, engine::ReadContext& ctx) {
                                 engine::ReadFields(engine::RecordInfo<K>(), static_cast<K*>(&a), j, ctx);
                             },
                             [](const Base& a, engine::WriteContext& ctx) {
                                 return engine::WriteFields(engine::RecordInfo<K>(), static_cast<const K*>(&a), ctx);
                             }};
        return true;
    }
    static const Kind* Find(const std::string& name) {
        auto it = Kinds().find(name);
        // The pointer stays valid as the table grows, because a std::map does not move its nodes.
        return it == Kinds().end() ? nullptr : &it->second;
    }

    // Unknown kinds are logged and skipped.
    static List ReadList(const nlohmann::json& j, engine::ReadContext& ctx) {
        List list;
        if (!j.is_array()) {
            ctx.Problem("expected a list");
            return list;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            engine::ReadContext::Scope scope(ctx, fmt::format("[{}]", i));
            const auto& node = j[i];
            // Stays null for a non-object, a missing or non-string "$type" and an unregistered
            // name, so all of these end in the same report. Of three nodes with a bad second one,
            // two items remain and the third moves to index 1.
            const Kind* kind = nullptr;
            if (node.is_object() && node.contains("$type") && node["$type"].is_string())
                kind = Find(node["$type"].template get<std::string>());
            if (!kind) {
                ctx.Problem("unknown kind, skipped");
                continue;
            }
            std::unique_ptr<Base> item = kind->create();
            kind->read(*item, node, ctx);
            list.push_back(std::move(item));
        }
        return list;
    }
    static nlohmann::json WriteList(const List& list, engine::WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : list) {
            // Null items and unregistered kinds are left out without a report, so the array can be
            // shorter than the list.
            const Kind* kind = item ? Find(item->TypeName()) : nullptr;
            if (!kind) continue;
            nlohmann::json node = kind->write(*item, ctx);
            // Set after the fields, so it wins over a field of the same name.
            node["$type"] = item->TypeName();
            out.push_back(std::move(node));
        }
        return out;
    }
    static List CloneList(const List& list) {
        List out;
        for (const auto& item : list)
            if (item) out.push_back(item->Clone());
        return out;
    }
    // A serialised field holding such a list, for a record type R.
    template <class R>
    static engine::FieldInfo ListField(std::string name, List R::*member) {
        return engine::FieldInfo{std::move(name),
                                 [member](void* self, const nlohmann::json& j, engine::ReadContext& ctx) {
                                     static_cast<R*>(self)->*member = ReadList(j, ctx);
                                 },
                                 [member](const void* self, engine::WriteContext& ctx) {
                                     return WriteList(static_cast<const R*>(self)->*member, ctx);
                                 },
                                 [member](const void* src, void* dst, const engine::CopyContext&) {
                                     // The items are unique_ptrs and cannot be copied, so a copy
                                     // of the record gets clones of its own.
                                     static_cast<R*>(dst)->*member = CloneList(static_cast<const R*>(src)->*member);
                                 }};
    }

private:
    static std::map<std::string, Kind>& Kinds() {
        // Built on first use, so registrations from other source files work in whatever order
        // their static initialisers run.
        static std::map<std::string, Kind> kinds;
        return kinds;
    }
};

}  // namespace game

// Pasting with ## does not expand its arguments. The outer macro expands __COUNTER__ first, giving
// gameKind_0 rather than gameKind___COUNTER__.
#define GAME_KIND_CAT2(a, b) a##b
#define GAME_KIND_CAT(a, b) GAME_KIND_CAT2(a, b)
// Registers kind K of REGISTRY under its class name (in the kind's .cpp).
#define GAME_REGISTER_KIND(REGISTRY, K) \
    [[maybe_unused]] static const bool GAME_KIND_CAT(gameKind_, __COUNTER__) = REGISTRY::Register<K>(#K)
