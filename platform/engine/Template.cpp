/*
 * Builds object trees from JSON, clones live trees and writes them back as JSON. Loading and
 * cloning both take two passes: objects and components are made first, and references are
 * connected afterwards, since a field may point at something later in the tree. Loading keeps its
 * state in Build, where objects are found by path and pending references wait in the ReadContext.
 * Cloning gathers original-to-copy pairs in a CopyContext instead. Dumping first indexes the tree
 * by path, so that references come out in the form Resolve looks up.
 */
#include "platform/engine/Template.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// ---------------------------------------------------------------- reading

struct Build {
    // Held by reference, so the context must outlive the Build; the loaders declare it just
    // before.
    ReadContext& ctx;
    std::map<std::string, GameObject*> nodes;  // ref path → object; the first of equal paths wins
};

// An empty parent adds no slash: "" and "Body" give "Body", while "Body" and "Arm" give
// "Body/Arm".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The registered type (or a base of it) carries this name.
bool HasTypeName(const Object* obj, std::string_view name) {
    // An object without a registered type has no chain to walk and matches no name.
    for (const TypeInfo* t = TypeRegistry::Of(obj); t; t = t->base())
        if (t->name == name) return true;
    return false;
}

// Each part is optional, and a missing key leaves that part of the local pose untouched. The
// current value seeds the read, so whatever ReadValue does not overwrite is stored back as it was.
void ReadPlacement(const json& j, Transform* t, ReadContext& ctx) {
    if (auto it = j.find("position"); it != j.end()) {
        ReadContext::Scope s(ctx, ".position");
        Vector3 v = t->localPosition();
        ReadValue(*it, v, ctx);
        t->SetLocalPosition(v);
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        ReadContext::Scope s(ctx, ".rotation");
        Quaternion q = t->localRotation();
        ReadValue(*it, q, ctx);
        t->SetLocalRotation(q);
    }
    if (auto it = j.find("scale"); it != j.end()) {
        ReadContext::Scope s(ctx, ".scale");
        Vector3 v = t->localScale();
        ReadValue(*it, v, ctx);
        t->SetLocalScale(v);
    }
}

void ReadTransform(const json& j, const char* key, Transform* t, ReadContext& ctx) {
    ReadContext::Scope s(ctx, key);
    if (!j.is_object()) return ctx.Problem(fmt::format("expected an object, got {}", detail::Describe(j)));
    // The pose goes in before the other fields, whatever the order of keys in the document.
    ReadPlacement(j, t, ctx);
    const TypeInfo* info = TypeRegistry::Of(t);
    for (const auto& [k, v] : j.items()) {
        // Already handled by ReadPlacement; without this skip they could be reported as unknown
        // keys.
        if (k == "position" || k == "rotation" || k == "scale") continue;
        if (info && info->FindField(k)) {
            ReadContext::Scope f(ctx, "." + k);
            info->FindField(k)->read(static_cast<Object*>(t), v, ctx);
        } else {
            ctx.Problem(fmt::format("unknown key \"{}\", skipped", k));
        }
    }
}

// Adds one component and fills its fields. A component that cannot be made is reported and
// skipped, and the caller goes on with the next entry.
void ReadComponent(const json& j, GameObject* go, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string())
        return ctx.Problem(fmt::format("a component needs a \"$type\", got {}", detail::Describe(j)));
    const std::string type = j["$type"].get<std::string>();
    ReadContext::Scope s(ctx, "component " + type);
    Component* c = nullptr;
    // The object already has its transform, so an entry naming that type, or a registered base of
    // it, configures the existing one instead of adding another.
    if (HasTypeName(go->transform(), type)) {
        c = go->transform();
    } else {
        const TypeInfo* info = TypeRegistry::Find(type);
        // Checked before AddComponent so that a name the registry cannot create gets a different
        // message from a registered type that is not a component.
        if (!info || !info->factory) return ctx.Problem(fmt::format("unknown component type \"{}\", skipped", type));
        c = go->AddComponent(type);
        if (!c) return ctx.Problem(fmt::format("\"{}\" is not a component type, skipped", type));
    }
    if (auto it = j.find("enabled"); it != j.end()) {
        ReadContext::Scope f(ctx, ".enabled");
        bool enabled = true;
        ReadValue(*it, enabled, ctx);
        // "enabled" exists on behaviours; for other components the value is read but has no
        // effect.
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(enabled);
    }
    if (const TypeInfo* info = TypeRegistry::Of(c)) ReadFields(*info, static_cast<Object*>(c), j, ctx, {"enabled"});
}

template <class V>
bool ReadKey(const json& node, const char* key, V& out, ReadContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    ReadContext::Scope s(ctx, std::string(".") + key);
    // Success is judged by the problem counter: the key must be present and its read must add no
    // problem. Callers that test the result therefore leave the object's own setting alone on a
    // bad value.
    int before = ctx.problems();
    ReadValue(*it, out, ctx);
    return ctx.problems() == before;
}

// The keys BuildNode accepts. A key it learns to read must be listed here too, or it is applied
// and also reported as unknown.
constexpr const char* kNodeKeys[] = {"name", "active", "tag", "layer", "transform", "rect", "components", "children"};

// `make` creates the object once its name and kind (rect or not) are known; a node without a name takes
// `defaultName`.
GameObject* BuildNode(const json& node, const std::string& refPath, const std::string& shownPath, Build& b,
                      const std::function<GameObject*(const std::string&, bool)>& make,
                      const std::string& defaultName = "GameObject") {
    // `refPath` is what references look up, while `shownPath` appears in messages. For a prefab
    // root "Enemy" with a child "Body", the child is stored as "Body" but reported as
    // "Enemy/Body". In a scene both paths start with the root's name. The function recurses once
    // per level of children, so callers check the document's depth first.
    ReadContext& ctx = b.ctx;
    if (!node.is_object()) {
        ctx.SetNode(shownPath);
        ctx.Problem(fmt::format("a node must be an object, got {}", detail::Describe(node)));
        return nullptr;
    }
    std::string name = defaultName;
    // Set before the name is read, so a bad name is reported against this node and not the one
    // built before it.
    ctx.SetNode(shownPath);
    ReadKey(node, "name", name, ctx);
    // Both paths are empty for a prefab root, which is then shown by its own name; its reference
    // path stays "".
    const std::string here = refPath.empty() && shownPath.empty() ? name : shownPath;
    ctx.SetNode(here);
    GameObject* go = make(name, node.contains("rect"));
    // Siblings with equal names are all built, but emplace keeps the first, so a reference by that
    // path reaches the earlier one.
    b.nodes.emplace(refPath, go);

    for (const auto& entry : node.items()) {
        const std::string& key = entry.key();
        if (std::find_if(std::begin(kNodeKeys), std::end(kNodeKeys), [&](const char* k) { return key == k; }) ==
            std::end(kNodeKeys))
            ctx.Problem(fmt::format("unknown key \"{}\", skipped", key));
    }

    bool active = true;
    // Applied before the components are added, so a node marked inactive receives them while
    // already inactive.
    if (ReadKey(node, "active", active, ctx)) go->SetActive(active);
    std::string tag;
    if (ReadKey(node, "tag", tag, ctx)) go->SetTag(tag);
    int layer = 0;
    if (ReadKey(node, "layer", layer, ctx)) {
        // Both ends are allowed: 31 is set, while 32 or -1 is reported and SetLayer is not called.
        if (layer < 0 || layer > 31)
            ctx.Problem(fmt::format("layer {} is outside 0..31, kept 0", layer));
        else
            go->SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(*it, ".transform", go->transform(), ctx);
    // Both keys write to the same transform, so if a node has both, "rect" is applied last and
    // wins where they overlap.
    if (auto it = node.find("rect"); it != node.end()) ReadTransform(*it, ".rect", go->transform(), ctx);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            ReadContext::Scope s(ctx, ".components");
            ctx.Problem(fmt::format("expected a list, got {}", detail::Describe(*it)));
        } else {
            for (const json& c : *it) ReadComponent(c, go, ctx);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            ReadContext::Scope s(ctx, ".children");
            ctx.Problem(fmt::format("expected a list, got {}", detail::Describe(*it)));
        } else {
            for (const json& child : *it) {
                // The name is looked up ahead of the recursive call because the child's paths are
                // built from it. The fallback matches BuildNode's default name, so path and object
                // agree for a nameless child.
                std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                            ? child["name"].get<std::string>()
                                            : "GameObject";
                // The new object is parented at creation, which is why `go` must exist before its
                // children. A child that is not an object is reported and yields null, and its
                // siblings still load.
                BuildNode(
                    child, JoinPath(refPath, childName), here + "/" + childName, b,
                    [go](const std::string& n, bool rect) { return GameObject::Create(n, go->transform(), rect); });
                // The child moved the context to its own path; later problems belong to this node
                // again.
                ctx.SetNode(here);
            }
        }
    }
    return go;
}

// The component of `go` a reference names, or the object itself.
void Resolve(const PendingRef& ref, Build& b) {
    // Paths are matched as whole strings from the root of the document, not relative to the object
    // that holds the reference.
    auto node = b.nodes.find(ref.path);
    if (node == b.nodes.end())
        return b.ctx.ProblemAt(ref.where, fmt::format("dangling reference: no object at \"{}\"", ref.path));
    GameObject* go = node->second;
    if (!ref.component.empty()) {
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            // A base name matches as well, so a reference may name a registered base of the
            // component's type.
            if (!HasTypeName(c, ref.component)) continue;
            if (ref.assign(c)) return;
            // The first component with a matching name decides: if the field refuses it, the
            // search ends with a problem and later components are not tried.
            return b.ctx.ProblemAt(ref.where,
                                   fmt::format("\"{}\" on \"{}\" is not of the field's type", ref.component, ref.path));
        }
        return b.ctx.ProblemAt(ref.where, fmt::format("dangling reference: no {} on \"{}\"", ref.component, ref.path));
    }
    // assign tells whether the target fits the field. For {"$ref": "Body"} the object itself is
    // offered first; a component field refuses it and the loop below offers the components in
    // index order.
    if (ref.assign(go)) return;
    // A component field without "$component": the first component that fits.
    for (int i = 0; i < go->componentCount(); ++i)
        if (ref.assign(go->GetComponentAtIndex(i))) return;
    b.ctx.ProblemAt(ref.where, fmt::format("nothing on \"{}\" is of the field's type", ref.path));
}

void ResolveAll(Build& b) {
    // Must run after the whole document is built, since a reference may name a node that comes
    // later. Taking the list also empties the wait: each reference is tried once and either
    // assigned or reported.
    for (const PendingRef& ref : b.ctx.TakePending()) Resolve(ref, b);
}

// ---------------------------------------------------------------- cloning

struct CloneNode {
    const GameObject* original;
    int parent;  // index in the list, -1 for the root
};

// Snapshot first: a clone parented inside its own original must not be copied again.
void Collect(const GameObject* g, int parent, std::vector<CloneNode>& out) {
    // An index rather than a pointer, because the recursive calls grow the vector and may move its
    // elements. Parents come before their children: a root with children A and B, where A has a
    // child A1, gives parents -1, 0, 1, 0 in the order root, A, A1, B.
    const int self = static_cast<int>(out.size());
    out.push_back({g, parent});
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), self, out);
}

bool IsRect(const Transform* t) {
    // Compares the exact dynamic type, so any class derived from Transform counts as a rect.
    return typeid(*t) != typeid(Transform);
}

// Copies what lies outside the reflected fields: tag, layer and local pose. Name and active state
// are left to Clone, which treats the root differently.
void CopyObjectState(const GameObject* from, GameObject* to) {
    if (from->tag() != to->tag()) to->SetTag(from->tag());
    if (from->layer() != to->layer()) to->SetLayer(from->layer());
    const Transform* ft = from->transform();
    to->transform()->SetLocalPositionAndRotation(ft->localPosition(), ft->localRotation());
    to->transform()->SetLocalScale(ft->localScale());
}

void CloneComponents(const GameObject* from, GameObject* to, CopyContext& map,
                     std::vector<std::pair<const Object*, Object*>>& pairs) {
    // Creates the matching components and records them, but copies no fields yet. The remap lets
    // references into the original tree be redirected, and `pairs` lists what Clone must fill
    // afterwards.
    map.remap[from] = to;
    map.remap[from->transform()] = to->transform();
    // The new object came with its own transform, so it is paired here and skipped in the loop
    // below.
    pairs.emplace_back(from->transform(), to->transform());
    for (int i = 0; i < from->componentCount(); ++i) {
        const Component* c = from->GetComponentAtIndex(i);
        if (c == from->transform()) continue;
        const TypeInfo* info = TypeRegistry::Of(c);
        if (!info || !info->factory) {
            Log::Warningf("Instantiate: a component of \"{}\" has no registered type and is not copied", from->name());
            continue;
        }
        Component* copy = to->AddComponent(info->name);
        if (!copy) continue;
        // The copy was created from the same registered type, so once the original proves to be a
        // Behaviour the static cast holds.
        if (auto* b = dynamic_cast<const Behaviour*>(c)) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
        map.remap[c] = copy;
        pairs.emplace_back(c, copy);
    }
}

void Place(const GameObject* original, Transform* parent, Transform* t, const Template::Placement& p) {
    using Mode = Template::Placement::Mode;
    const Transform* from = original->transform();
    // An explicit pose is in world space, even under a parent. KeepWorld, or having no parent,
    // takes the original's world pose. AsOriginal under a parent changes nothing, leaving the
    // local pose from CopyObjectState. For example, an original at local x = 1 below an unrotated,
    // unscaled parent at x = 5 stays at local 1 under a new parent, but lands at world 6 without
    // one.
    if (p.mode == Mode::Explicit)
        t->SetPositionAndRotation(p.position, p.rotation);
    else if (p.mode == Mode::KeepWorld || !parent)
        t->SetPositionAndRotation(from->position(), from->rotation());
}

// ---------------------------------------------------------------- dumping

struct DumpNames {
    std::map<const Object*, std::pair<std::string, std::string>> refs;  // object → (path, component type)
};

void IndexForDump(const GameObject* g, const std::string& path, DumpNames& names) {
    // The empty type name marks the object itself; RefsByPath then writes no "$component".
    names.refs.emplace(g, std::make_pair(path, std::string()));
    for (int i = 0; i < g->componentCount(); ++i) {
        const Component* c = g->GetComponentAtIndex(i);
        const TypeInfo* info = TypeRegistry::Of(c);
        // Uses the same name that DumpNode writes as "$type", including the fallback for
        // unregistered types.
        names.refs.emplace(c, std::make_pair(path, info ? info->name : Resources::TypeNameOf(c)));
    }
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject* child = t->GetChild(i)->gameObject();
        IndexForDump(child, JoinPath(path, child->name()), names);
    }
}

json DumpTransform(const Transform* t, WriteContext& ctx) {
    json out = json::object();
    if (const TypeInfo* info = TypeRegistry::Of(t)) out = WriteFields(*info, static_cast<const Object*>(t), ctx);
    // Written after the registered fields, so the pose has the last word if a field shares one of
    // these names.
    out["position"] = WriteValue(t->localPosition(), ctx);
    // Euler angles, the three-number form the template format uses for rotations.
    out["rotation"] = WriteValue(t->localEulerAngles(), ctx);
    out["scale"] = WriteValue(t->localScale(), ctx);
    return out;
}

json DumpNode(const GameObject* g, WriteContext& ctx) {
    json node = {{"name", g->name()}, {"active", g->activeSelf()}, {"tag", g->tag()}, {"layer", g->layer()}};
    // The key records the kind of transform, since BuildNode decides by the presence of "rect"
    // which kind to create.
    node[IsRect(g->transform()) ? "rect" : "transform"] = DumpTransform(g->transform(), ctx);
    json components = json::array();
    for (int i = 0; i < g->componentCount(); ++i) {
        const Component* c = g->GetComponentAtIndex(i);
        // Already written under "transform" or "rect" above.
        if (c == g->transform()) continue;
        const TypeInfo* info = TypeRegistry::Of(c);
        json entry = info ? WriteFields(*info, static_cast<const Object*>(c), ctx) : json::object();
        entry["$type"] = info ? info->name : Resources::TypeNameOf(c);
        if (auto* b = dynamic_cast<const Behaviour*>(c)) entry["enabled"] = b->enabled();
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    json children = json::array();
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) children.push_back(DumpNode(t->GetChild(i)->gameObject(), ctx));
    node["children"] = std::move(children);
    return node;
}

}  // namespace

GameObject* Template::LoadPrefab(const json& doc, const std::string& file, const std::string& fallbackName) {
    if (!doc.is_object()) {
        Log::Errorf("{}: a template must be a JSON object, got {}", file, detail::Describe(doc));
        return nullptr;
    }
    // Refused before anything is created, which bounds the recursion in BuildNode and leaves no
    // half-built tree behind.
    if (JsonText::DeeperThan(doc, kMaxDepth)) {
        Log::Errorf("{}: {}; not loaded", file, JsonText::TooDeep(kMaxDepth));
        return nullptr;
    }
    ReadContext ctx(file);
    ctx.SetAcceptsRefs(true);
    Build b{ctx, {}};
    // Empty paths make references relative to this root: "" finds the root itself and "Body" its
    // child. The fallback name is used when the document has no name of its own.
    GameObject* root = BuildNode(
        doc, "", "", b, [](const std::string& n, bool rect) { return GameObject::CreateInScene(n, nullptr, rect); },
        fallbackName);
    ResolveAll(b);
    return root;
}

GameObject* Template::FromText(std::string_view text, const std::string& file) {
    std::string why;
    std::optional<json> doc = JsonText::Parse(text, &why, kMaxDepth);
    if (!doc) {
        Log::Errorf("{}: {}; not loaded", file, why);
        return nullptr;
    }
    // The text is parsed with the same depth limit; LoadPrefab checks again because it also
    // accepts documents parsed elsewhere.
    return LoadPrefab(*doc, file);
}

bool Template::BuildScene(Scene& scene, const json& doc, const std::string& file) {
    ReadContext ctx(file);
    ctx.SetAcceptsRefs(true);
    Build b{ctx, {}};
    auto roots = doc.is_object() ? doc.find("children") : doc.end();
    if (!doc.is_object() || roots == doc.end() || !roots->is_array()) {
        ctx.Problem("a scene needs \"children\": the list of its root objects");
        // Reported, yet counted as loaded: the caller gets true and a scene without objects,
        // unlike the too-deep case below.
        return true;
    }
    if (JsonText::DeeperThan(doc, kMaxDepth)) {
        ctx.Problem(JsonText::TooDeep(kMaxDepth));
        return false;
    }
    for (const json& node : *roots) {
        std::string name = node.is_object() && node.contains("name") && node["name"].is_string()
                               ? node["name"].get<std::string>()
                               : "GameObject";
        // The root's name starts both paths, so a child "Gun" of root "Player" is referenced as
        // "Player/Gun".
        BuildNode(node, name, name, b, [&scene](const std::string& n, bool rect) {
            GameObject* g = GameObject::Create(n, nullptr, rect);
            // Create may put the object into another scene, so it is moved before its children and
            // components are added.
            if (g->scene() != &scene) SceneManager::MoveGameObjectToScene(g, &scene);
            return g;
        });
    }
    // Waits for the last root, which lets references cross from one root to another.
    ResolveAll(b);
    return true;
}

bool Template::LoadSceneFile(Scene& scene, const std::string& name) {
    const std::string path = "Scenes/" + name;
    // Tested first so that a missing scene gets a message naming the expected path, apart from
    // errors in a file that exists.
    if (!Resources::Exists(path)) {
        Log::Errorf("Scene '{}': no scene builder and no file {}/{}.json", name, Resources::Root(), path);
        return false;
    }
    std::string file;
    auto text = Resources::ReadText(path, &file);
    if (!text) return false;
    std::string why;
    std::optional<json> doc = JsonText::Parse(*text, &why, kMaxDepth);
    if (!doc) {
        Log::Errorf("{}: {}", file, why);
        return false;
    }
    // `file`, filled in by ReadText, goes along so that problems inside the document name their
    // source.
    return BuildScene(scene, *doc, file);
}

GameObject* Template::Clone(const GameObject* original, Transform* parent, const Placement& placement,
                            CopyContext* mapOut) {
    // Works in a fixed order: snapshot the tree, create objects and components, copy fields, name
    // and place the root, then activate it.
    if (!original || !IsAlive(original)) {
        Log::Error("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    std::vector<CloneNode> nodes;
    Collect(original, -1, nodes);
    CopyContext map;
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::vector<GameObject*> made;
    made.reserve(nodes.size());
    for (const CloneNode& n : nodes) {
        const bool rect = IsRect(n.original->transform());
        // Collect lists parents first, so made[n.parent] already exists; the root goes under the
        // caller's parent, which may be null.
        Transform* under = n.parent < 0 ? parent : made[static_cast<std::size_t>(n.parent)]->transform();
        GameObject* g = GameObject::Create(n.original->name(), under, rect);
        // The root stays inactive while the copy is built, so nothing wakes half-made.
        g->SetActive(n.parent < 0 ? false : n.original->activeSelf());
        CopyObjectState(n.original, g);
        CloneComponents(n.original, g, map, pairs);
        made.push_back(g);
    }
    // Starts once the remap covers the whole tree. A field on the first object that points at a
    // component of the last one can then be redirected to its copy.
    for (const auto& [from, to] : pairs)
        if (const TypeInfo* info = TypeRegistry::Of(from)) CopyFields(*info, from, to, map);

    GameObject* root = made.front();
    root->SetName(original->name() + "(Clone)");
    // Follows the field copy so that the requested pose is final, even if the transform's own
    // fields were copied.
    Place(original, parent, root->transform(), placement);
    // Filled before activation, so the caller's map is complete by the time anything in the clone
    // can wake.
    if (mapOut) *mapOut = map;
    // Last on purpose: name, fields and pose are set when the clone becomes active. An inactive
    // original gives an inactive clone.
    root->SetActive(original->activeSelf());
    return root;
}

namespace {

WriteContext RefsByPath(const DumpNames& names) {
    WriteContext ctx;
    // The lambda keeps a reference to `names`, so the index must outlive the returned context;
    // Dump and DumpScene hold both as locals.
    ctx.localRef = [&names](const Object* target) -> std::optional<json> {
        auto it = names.refs.find(target);
        // The target lies outside the dumped tree, so it has no path here and the answer is left
        // empty.
        if (it == names.refs.end()) return std::nullopt;
        json ref = {{"$ref", it->second.first}};
        if (!it->second.second.empty()) ref["$component"] = it->second.second;
        return ref;
    };
    return ctx;
}

}  // namespace

json Template::Dump(const GameObject* root) {
    // A null root becomes a JSON null.
    if (!root) return nullptr;
    DumpNames names;
    // The index must be complete before writing starts, because a field may refer to an object
    // further down. The empty root path matches what LoadPrefab expects.
    IndexForDump(root, "", names);
    WriteContext ctx = RefsByPath(names);
    return DumpNode(root, ctx);
}

json Template::DumpScene(const Scene& scene) {
    // Scene paths start with the root's name, as BuildScene reads them, so references may cross roots.
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    DumpNames names;
    // Every root is indexed before the first is written, as a field in one may point into another.
    for (const GameObject* g : roots) IndexForDump(g, g->name(), names);
    WriteContext ctx = RefsByPath(names);
    json children = json::array();
    for (const GameObject* g : roots) children.push_back(DumpNode(g, ctx));
    return {{"children", std::move(children)}};
}

json DumpObject(const GameObject* root) {
    return Template::Dump(root);
}

// ---------------------------------------------------------------- Object::Instantiate

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    Template::Placement p;
    // Otherwise the mode stays AsOriginal: the local pose is kept under a parent, and the world
    // pose without one.
    if (worldPositionStays) p.mode = Template::Placement::Mode::KeepWorld;
    return Template::Clone(original, parent, p);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    // The position and rotation are world values, also when a parent is given.
    return Template::Clone(original, parent, {Template::Placement::Mode::Explicit, position, rotation});
}

}  // namespace engine

namespace {
// Installs the scene file loader during static initialisation. The comma expression discards the
// call's result and yields true, so the call can serve as an initialiser; the constant itself is
// not read.
[[maybe_unused]] const bool kSceneFilesRegistered =
    (engine::SceneManager::SetFileLoader(engine::Template::LoadSceneFile), true);
}  // namespace

// The scene types every template names: registered here so "$component":
// "Transform" and dumps work without the object model knowing of templates.
ENGINE_REGISTER_TYPE(engine::Transform)
ENGINE_REGISTER_TYPE(engine::Behaviour)
