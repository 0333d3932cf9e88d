#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Component;
class Scene;
class CopyContext;

// Templates: JSON node trees of objects with components and serialised fields.
//
//   {"name": "Enemy", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},   (or "rect": {...})
//    "components": [{"$type": "Gun", "enabled": true, "target": {"$ref": "Body", "$component": "Hull"},
//                    "bullet": {"$asset": "Prefabs/Bullet"}}],
//    "children": [ ... ]}
//
// "$ref" paths go from the template root ("" is the root itself; a scene's
// paths start with a root's name). A bad part of a file is logged once, with
// the file and the place, and skipped; the rest loads.
class Template {
public:
    // Deepest nesting of a template or scene document, in JSON levels (an object and its list of children
    // take two): deeper documents are refused before anything is built.
    static constexpr int kMaxDepth = 256;

    // A template asset: inactive in hierarchy, outside every scene. Null only
    // when the document is not a node at all.
    static GameObject* LoadPrefab(const nlohmann::json& doc, const std::string& file,
                                  const std::string& fallbackName = "GameObject");
    // Parses then loads as LoadPrefab (tests use inline text).
    static GameObject* FromText(std::string_view text, const std::string& file = "<inline>");
    // The roots of a scene from a document whose children are the roots; false (logged) when the document
    // nests too deep to read. Without "children" the scene stays empty (logged).
    static bool BuildScene(Scene& scene, const nlohmann::json& doc, const std::string& file);
    // SceneManager's file loader: res/Scenes/<name>.json; false when missing or unreadable.
    static bool LoadSceneFile(Scene& scene, const std::string& name);

    // How a clone's root is placed.
    struct Placement {
        enum class Mode { AsOriginal, KeepWorld, Explicit } mode = Mode::AsOriginal;
        Vector3 position;
        Quaternion rotation;
    };
    // A deep copy of the serialised state; references into the copied tree
    // point into the clone. `map` (optional) receives original → clone.
    static GameObject* Clone(const GameObject* original, Transform* parent, const Placement& placement,
                             CopyContext* map = nullptr);

    // One tree, its reference paths from its own root.
    static nlohmann::json Dump(const GameObject* root);
    // A scene in the form BuildScene reads: its roots under "children", paths from the roots' names.
    static nlohmann::json DumpScene(const Scene& scene);
};

// The object tree in the template format (debug dumps, tests).
nlohmann::json DumpObject(const GameObject* root);

}  // namespace engine
