/*
 * Keeps a scene's root objects in order as plain pointers it does not own, with AddRoot and
 * MoveRoot listing each object at most once.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {
    static int nextHandle = 0;
    handle_ = ++nextHandle;
    path_ = "Scenes/" + name_ + ".json";
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return roots_;
}

void Scene::AddRoot(GameObject* g) {
    if (std::find(roots_.begin(), roots_.end(), g) == roots_.end()) roots_.push_back(g);
}

void Scene::RemoveRoot(GameObject* g) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), g), roots_.end());
}

int Scene::RootIndex(const GameObject* g) const {
    auto it = std::find(roots_.begin(), roots_.end(), g);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(GameObject* g, int index) {
    // Removal comes first, so the index counts among the other roots: moving A to 5 in A, B, C
    // clamps to 2 and gives B, C, A.
    RemoveRoot(g);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, g);
}

}  // namespace engine
