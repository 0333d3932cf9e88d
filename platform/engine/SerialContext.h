#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;

// What a resource path is read as: raw text, a template (node tree) or a
// data/light asset ("$type"); Any decides from the content.
enum class AssetKind { Any, Text, Template, Data };

// A reference read from a file that can only be resolved once the whole tree
// exists: {"$ref": "path/from/root", "$component": "Type"}.
struct PendingRef {
    std::string path;
    std::string component;  // empty: the object itself
    std::string where;      // field path, for the log line
    // Stores the target; false when it is of the wrong type.
    std::function<bool(Object*)> assign;
};

// State of one file being read: where we are (for log lines naming the file
// and the field) and the in-file references waiting for the tree.
class ReadContext {
public:
    explicit ReadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // The current place in the file: the segments as pushed, joined verbatim
    // (node "a/b", component Button, .speed, [2]).
    std::string where() const;
    // One warning line: "<file>: <where>: <what>".
    void Problem(std::string_view what);
    void ProblemAt(const std::string& where, std::string_view what);
    // The template node being read ("Enemy/Gun"), named first in `where`.
    void SetNode(std::string node) { node_ = std::move(node); }
    int problems() const { return problems_; }

    // Path segments: a guard pushes one for the life of a scope.
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.path_.push_back(std::move(segment)); }
        ~Scope() { ctx_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
    };

    // False (and the reference is refused) when the file has no tree to point into.
    bool AcceptsRefs() const { return acceptsRefs_; }
    void SetAcceptsRefs(bool v) { acceptsRefs_ = v; }
    void Defer(PendingRef ref) { pending_.push_back(std::move(ref)); }
    std::vector<PendingRef> TakePending() { return std::exchange(pending_, {}); }

private:
    std::string file_;
    std::string node_;
    std::vector<std::string> path_;
    std::vector<PendingRef> pending_;
    int problems_ = 0;
    bool acceptsRefs_ = false;
};

// Writing: how to name an object a field points at.
class WriteContext {
public:
    // In-tree targets by path and component type; set by the tree dumper.
    std::function<std::optional<nlohmann::json>(const Object*)> localRef;
    nlohmann::json RefTo(const Object* target) const;
};

// Copying for Instantiate: originals inside the copied tree map to their
// clones; everything else is kept as it is. `clone` marks a record's Clone(), where
// fields declared OnClone::KeepDefault are not copied.
class CopyContext {
public:
    std::unordered_map<const Object*, Object*> remap;
    bool clone = false;
    Object* Map(Object* original) const {
        auto it = remap.find(original);
        return it == remap.end() ? original : it->second;
    }
};

}  // namespace engine
