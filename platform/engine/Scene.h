#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded set of root objects. Owned by the scene manager.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return true; }
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Inactive roots too, in order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class ObjectStore;
    friend class Lifecycle;
    void AddRoot(GameObject* g);
    void RemoveRoot(GameObject* g);
    int RootIndex(const GameObject* g) const;
    void MoveRoot(GameObject* g, int index);

    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    // Until its objects have been awoken together, the scene keeps them inactive in hierarchy.
    bool activated_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
