/*
 * Finds a resource path's file under one root folder, builds an engine object from it and keeps
 * that object in a cache shared by later loads. A load checks the path, then the cache, then
 * searches for a file; Make and MakeFromDocument decide between text, template and data asset. An
 * asynchronous load only queues an entry, and CompleteDueLoads, run as a frame system, later makes
 * the ordinary cached load and completes the operation. Everything shares one State without a
 * lock, so calls must not overlap across threads. Changing the root or resetting empties the
 * cache, the queue and the test latencies together.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tried in this order; templates may also be "<name>.prefab.json".
constexpr const char* kExtensions[] = {".json", ".prefab.json", ".txt", ".bytes", ".csv", ".proto"};

struct Latency {
    int frames = 1;
    bool never = false;
    bool fail = false;
};

// One queued load. The latency is copied in when the load starts, so changing the settings later
// does not affect it.
struct PendingLoad {
    std::shared_ptr<ResourceRequest> op;
    std::string path;  // empty: nothing to load (UnloadUnusedAssets)
    AssetKind kind;
    // Narrows the loaded object to the asked type. With a null pick the operation gets no asset,
    // even when a load worked.
    Object* (*pick)(Object*);
    int dueFrame;
    Latency latency;
};

struct State {
    std::optional<std::string> root;
    // The kind is part of the key, so one file asked for as Text and as Any becomes two separate
    // objects.
    std::map<std::string, Ref<Object>, std::less<>> cache;  // "<kind>|<path>"
    // Filled by LoadObject. PathOf and UnloadAsset use it to tell loaded resources from other
    // objects, so something made by calling MakeFromDocument directly is unknown to them.
    std::unordered_map<int, std::string> pathById;
    std::map<std::string, Latency> latencies;
    std::vector<PendingLoad> pending;
    std::set<std::string> reading;  // cache keys being read, against files that refer to themselves
    // ClearLoaded leaves this set, so the frame system is added once however often the state is
    // cleared.
    bool systemAdded = false;
};

State& S() {
    static State s;
    return s;
}

// Keeps the root. Queued loads are dropped without Complete being called on their operations.
void ClearLoaded() {
    State& s = S();
    s.cache.clear();
    s.pathById.clear();
    s.latencies.clear();
    s.pending.clear();
    s.reading.clear();
}

// The cache key of one lookup, built in a kept buffer so a load answered from the cache allocates nothing. A
// load that reads a file copies it first: reading may load others.
const std::string& LookupKey(AssetKind kind, std::string_view path) {
    // The returned reference holds only until the next call, which overwrites it. A kind whose
    // value is 2 with path "ui/star" gives "2|ui/star".
    static std::string key;
    key.clear();
    key += std::to_string(static_cast<int>(kind));
    key += '|';
    key += path;
    return key;
}

// Resource paths stay inside the root: no absolute paths, no ".." segment.
bool SafePath(std::string_view path) {
    // Backslashes are refused outright because the segment check below splits on '/' alone.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        // Whole segments are compared: "a/../b" is refused at its second segment, while "a..b/c"
        // passes. For the last segment the count is npos, which takes the rest of the string.
        if (path.substr(start, end == std::string_view::npos ? end : end - start) == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string Basename(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Binary mode keeps line endings as they are in the file. Only a failure to open returns false; an
// empty file gives true with empty content.
bool ReadFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// An object with "$type" is ruled out first, so a data asset that has a field called "children" is
// not taken for a template.
bool IsTemplateDocument(const nlohmann::json& doc) {
    return doc.is_object() && !doc.contains("$type") &&
           (doc.contains("components") || doc.contains("children") || doc.contains("transform") ||
            doc.contains("rect"));
}

Object* MakeText(std::string content, std::string_view path) {
    auto* asset = Object::New<TextAsset>(std::move(content));
    asset->SetName(Basename(path));
    return asset;
}

// Builds the asset through its type's factory, then fills its fields from the document.
Object* MakeDataAsset(const nlohmann::json& doc, const std::string& file, std::string_view path) {
    if (!doc.is_object() || !doc.contains("$type") || !doc["$type"].is_string()) {
        Log::Errorf("{}: a data asset needs a \"$type\" naming its type", file);
        return nullptr;
    }
    const std::string typeName = doc["$type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->factory) {
        Log::Errorf("{}: unknown asset type \"{}\"", file, typeName);
        return nullptr;
    }
    std::unique_ptr<Object> made = info->factory();
    // Tested while the unique_ptr still owns the object, so a refused one is freed on return and
    // never adopted.
    if (dynamic_cast<Component*>(made.get()) || dynamic_cast<GameObject*>(made.get())) {
        Log::Errorf("{}: \"{}\" is a scene type, not an asset type", file, typeName);
        return nullptr;
    }
    Object* asset = Object::Adopt(std::move(made));
    ReadContext ctx(file);
    ReadContext::Scope scope(ctx, info->name);
    std::string name = Basename(path);
    // "name" names the asset only when the type has no field called that; otherwise the value
    // belongs to the field and the asset is named after its file.
    if (auto it = doc.find("name"); it != doc.end() && !info->FindField("name")) {
        ReadContext::Scope field(ctx, ".name");
        ReadValue(*it, name, ctx);
    }
    asset->SetName(name);
    ReadFields(*info, asset, doc, ctx, {info->FindField("name") ? "" : "name"});
    // Must follow ReadFields, so the asset awakens with its loaded values in place.
    if (auto* data = dynamic_cast<DataAsset*>(asset)) data->Internal_Awaken();
    return asset;
}

// Reads the file behind `path` as `kind`; null (logged) when it cannot.
Object* Make(std::string_view path, AssetKind kind, const std::string& file) {
    std::string content;
    if (!ReadFile(file, content)) {
        Log::Errorf("Resources: cannot read {}", file);
        return nullptr;
    }
    // Also true for ".prefab.json", which ends the same way. The size test comes first because
    // size() - 5 would wrap around for a shorter name.
    const bool json = file.size() >= 5 && file.compare(file.size() - 5, 5, ".json") == 0;
    // Text is answered before any parsing, so a .json file asked for as Text comes back raw, even
    // when it is malformed.
    if (kind == AssetKind::Text || (kind == AssetKind::Any && !json)) return MakeText(std::move(content), path);
    // The false argument turns off exceptions: a syntax error gives a discarded value, checked
    // next.
    nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
    if (doc.is_discarded()) {
        if (kind == AssetKind::Any) return MakeText(std::move(content), path);
        Log::Errorf("{}: not valid JSON", file);
        return nullptr;
    }
    // The source goes along so that a document that turns out to be text keeps its exact
    // characters instead of being written out again.
    return Resources::MakeFromDocument(doc, kind, file, path, &content);
}

void CompleteDueLoads() {
    State& s = S();
    const int frame = Time::frameCount();
    std::vector<PendingLoad> due;
    // Entries that must wait stay in front and due ones move behind them, both in the order they
    // were started. A load started on frame 10 with a latency of 3 is due on 13: it stays on frame
    // 12 and goes on 13.
    auto it = std::stable_partition(s.pending.begin(), s.pending.end(),
                                    [frame](const PendingLoad& p) { return p.latency.never || frame < p.dueFrame; });
    // Due entries move to a list of their own, so a handler that adds to or clears the pending
    // list does not disturb the loop below.
    std::move(it, s.pending.end(), std::back_inserter(due));
    s.pending.erase(it, s.pending.end());
    // Handlers may start new loads: they join the list for a later frame.
    for (PendingLoad& p : due) {
        if (!p.path.empty() && !p.latency.fail) {
            // A type's constructor or setter may throw: that load completes empty, the others go on.
            GameCall::RunNamed([&p] { return "load of \"" + p.path + "\""; },
                               [&p] {
                                   Object* found = Resources::LoadAs(p.path, p.kind);
                                   if (found && p.pick) p.op->Internal_SetAsset(p.pick(found));
                               });
        } else if (p.latency.fail) {
            Log::Warningf("Resources.LoadAsync: \"{}\" failed (test failure)", p.path);
        }
        // Reached on success, on failure and after a throw, so a due operation always completes.
        // The asset is set before this, so handlers can read it.
        p.op->Complete();
    }
}

}  // namespace

// Test latencies are cleared too, so set them after the root.
void Resources::SetRoot(std::string path) {
    S().root = std::move(path);
    ClearLoaded();
}

// A root given to SetRoot wins over the environment, and a variable that is set but empty counts
// as unset.
std::string Resources::Root() {
    State& s = S();
    if (s.root) return *s.root;
    if (const char* env = std::getenv("GAME_RES_ROOT"); env && *env) return env;
    return "res";
}

std::optional<std::string> Resources::FileOf(std::string_view path) {
    if (!SafePath(path)) return std::nullopt;
    const fs::path base = fs::path(Root()) / std::string(path);
    std::error_code ec;
    for (const char* ext : kExtensions) {
        // The extension is appended, not substituted, so a dot in the path survives: "data/v1.2"
        // is tried as "data/v1.2.json".
        fs::path candidate = base.string() + ext;
        // With the error_code overload, a candidate that cannot be examined counts as absent
        // instead of throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return FileOf(path).has_value();
}

// Goes past the cache and reads the file on each call.
std::optional<std::string> Resources::ReadText(std::string_view path, std::string* file) {
    auto found = FileOf(path);
    std::string content;
    if (!found || !ReadFile(*found, content)) {
        Log::Errorf("Resources: no resource \"{}\" under {}", path, Root());
        return std::nullopt;
    }
    if (file) *file = *found;
    return content;
}

// Every load ends up here. `quiet` silences only the message for a missing file; refused paths,
// self-references and files that cannot be parsed are still logged.
Object* Resources::LoadObject(std::string_view path, AssetKind kind, bool quiet) {
    State& s = S();
    if (!SafePath(path)) {
        Log::Errorf("Resources.Load: path \"{}\" refused (outside the resource root)", path);
        return nullptr;
    }
    if (auto it = s.cache.find(LookupKey(kind, path)); it != s.cache.end()) {
        // The cached object may have been destroyed elsewhere, which leaves the ref null. Such an
        // entry is dropped and the file is read again.
        if (Object* o = it->second.get()) return o;
        s.cache.erase(it);
    }
    const std::string key = LookupKey(kind, path);
    auto file = FileOf(path);
    if (!file) {
        if (!quiet) Log::Errorf("Resources.Load: no resource \"{}\" under {}", path, Root());
        return nullptr;
    }
    // The insert fails when this key is already being read. If "a" refers to "b" and "b" back to
    // "a" with the same kind, the inner load of "a" stops here instead of recursing without end,
    // and "b" is finished without it.
    if (!s.reading.insert(key).second) {
        Log::Errorf("Resources.Load: \"{}\" refers back to itself while it is read; the reference stays empty", path);
        return nullptr;
    }
    Object* made = nullptr;
    {
        // Cleared on every way out: a type whose setter throws must not leave its file refused for good.
        struct Reading {
            std::set<std::string>& keys;
            const std::string& key;
            ~Reading() { keys.erase(key); }
        } reading{s.reading, key};
        made = Make(path, kind, *file);
    }
    // A failure is not cached, so the next load tries the file again.
    if (!made) return nullptr;
    s.cache[key] = made;
    s.pathById[made->GetInstanceID()] = std::string(path);
    return made;
}

Object* Resources::MakeFromDocument(const nlohmann::json& doc, AssetKind kind, const std::string& file,
                                    std::string_view path, std::string* text) {
    // Templates and data assets are read by recursion over the document.
    if (JsonText::DeeperThan(doc, Template::kMaxDepth)) {
        Log::Errorf("{}: {}; not loaded", file, JsonText::TooDeep(Template::kMaxDepth));
        return nullptr;
    }
    // Any is settled by content: template keys first, then "$type", and whatever remains, such as
    // an array or a number, is text.
    if (kind == AssetKind::Any)
        kind = IsTemplateDocument(doc)                    ? AssetKind::Template
               : doc.is_object() && doc.contains("$type") ? AssetKind::Data
                                                          : AssetKind::Text;
    switch (kind) {
        case AssetKind::Template:
            return Template::LoadPrefab(doc, file, Basename(path));
        case AssetKind::Data:
            return MakeDataAsset(doc, file, path);
        default:
            // Without a source, a JSON string gives its bare value and anything else its compact
            // dump. A given source is moved from, so the caller must not rely on its content
            // afterwards.
            return MakeText(text ? std::move(*text) : (doc.is_string() ? doc.get<std::string>() : doc.dump()), path);
    }
}

Object* Resources::LoadForField(const std::string& path, AssetKind kind) {
    return LoadObject(path, kind, true);
}
Object* Resources::LoadAs(std::string_view path, AssetKind kind) {
    return LoadObject(path, kind);
}

std::shared_ptr<ResourceRequest> Resources::StartAsync(std::string_view path, AssetKind kind,
                                                       Object* (*pick)(Object*)) {
    State& s = S();
    // The completing system is added by the first asynchronous load.
    if (!s.systemAdded) {
        s.systemAdded = true;
        Runtime::AddSystem(FramePhase::AsyncCompletion, "Resources.LoadAsync", CompleteDueLoads);
    }
    auto op = std::make_shared<ResourceRequest>();
    Latency latency;
    if (auto it = s.latencies.find(std::string(path)); it != s.latencies.end()) latency = it->second;
    // At least one frame passes even for a latency of 0 or less: started on frame 40, it is due on
    // 41. The path is not checked here; a bad one shows up at completion as a logged error and a
    // null asset.
    s.pending.push_back(
        PendingLoad{op, std::string(path), kind, pick, Time::frameCount() + std::max(latency.frames, 1), latency});
    return op;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return StartAsync("", AssetKind::Any, nullptr);
}

void Resources::UnloadAsset(Object* asset) {
    if (!asset) return;
    State& s = S();
    auto it = s.pathById.find(asset->GetInstanceID());
    if (it == s.pathById.end()) {
        Log::Errorf("Resources.UnloadAsset: {} is not a loaded resource", asset->name());
        return;
    }
    // Both records go before the object is destroyed, because the cache entry is found by
    // comparing pointers and its ref would no longer match. The scan is needed because pathById
    // does not hold the kind.
    s.pathById.erase(it);
    std::erase_if(s.cache, [asset](const auto& entry) { return entry.second.get() == asset; });
    Object::DestroyImmediate(asset);
}

std::optional<std::string> Resources::PathOf(const Object* asset) {
    if (!asset) return std::nullopt;
    const State& s = S();
    auto it = s.pathById.find(asset->GetInstanceID());
    if (it == s.pathById.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Resources::ListPaths(std::string_view folder) {
    // The set sorts the result and merges files that share a path: "a.json" and "a.txt" are listed
    // once as "a".
    std::set<std::string> out;
    // An empty folder means the whole root, so it must skip SafePath, which refuses empty paths.
    if (!folder.empty() && !SafePath(folder)) return {};
    const fs::path root(Root());
    std::error_code ec;
    // A missing folder sets the error code, so the loop does not run and the list is empty.
    for (fs::recursive_directory_iterator it(root / std::string(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        // ".prefab.json" has to come before ".json", or "menu.prefab.json" would be listed as
        // "menu.prefab".
        for (const char* ext : {".prefab.json", ".json", ".txt", ".bytes", ".csv", ".proto"}) {
            const std::string e(ext);
            if (rel.size() > e.size() && rel.compare(rel.size() - e.size(), e.size(), e) == 0) {
                out.insert(rel.substr(0, rel.size() - e.size()));
                break;
            }
        }
    }
    return {out.begin(), out.end()};
}

void Resources::LogWrongType(std::string_view path, const Object* found, const std::type_info& wanted) {
    Log::Errorf("Resources.Load: \"{}\" is a {}, not a {}", path, TypeNameOf(found), detail::TypeNameOf(wanted));
}

std::string Resources::TypeNameOf(const Object* obj) {
    return obj ? detail::TypeNameOf(typeid(*obj)) : "null";
}

// Applies to loads started from now on and replaces an earlier never or failure setting for the
// path.
void Resources::SetLatency(const std::string& path, int frames) {
    S().latencies[path] = Latency{frames, false, false};
}
void Resources::SetLatencyNever(const std::string& path) {
    S().latencies[path] = Latency{1, true, false};
}
void Resources::SetFailure(const std::string& path) {
    S().latencies[path] = Latency{1, false, true};
}
void Resources::ClearLatencies() {
    S().latencies.clear();
}
// The root set by SetRoot survives a reset.
void Resources::Internal_Reset() {
    ClearLoaded();
}

ENGINE_RESET_HOOK(&Resources::Internal_Reset)

}  // namespace engine
