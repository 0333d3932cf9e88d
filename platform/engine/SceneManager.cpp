/*
 * Loads, unloads and tracks scenes. The public load and unload calls only queue requests, which
 * ProcessLoads takes from the front in the frame's last phase; LoadSceneNow does the actual
 * loading and can also be called directly. A scene is built inactive, then made active if needed,
 * and its objects are awoken together after a Single load has unloaded the others. Objects created
 * meanwhile go to the scene being built, otherwise to the active one. All of this shares the one
 * state returned by M.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {

Event<Scene*, Scene*> SceneManager::activeSceneChanged;
Event<Scene*> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;

namespace {

struct Request {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
    bool unload = false;
    // Marks an async load that has already spent its first pass at 0.9, so a later pass may
    // activate it.
    bool started = false;
};

struct SceneState {
    // The transparent comparison lets these maps be searched with a string_view without building a
    // string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::map<std::string, int, std::less<>> buildIndex;
    SceneManager::FileLoader fileLoader;
    std::vector<std::unique_ptr<Scene>> loaded;  // load order
    std::unique_ptr<Scene> dontDestroy;
    std::vector<std::unique_ptr<Scene>> unloaded;  // kept until reset: callers may still hold them
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::deque<Request> queue;
};

SceneState& M() {
    static SceneState s;
    return s;
}

// Scenes listed in the project settings keep their place; others follow in registration order.
int BuildIndexOf(std::string_view name) {
    // With 3 listed scenes, an unlisted one registered second gets 3 + 1 = 4. Its stored position
    // counts every registration, listed or not. A name found in neither place gives -1.
    const auto& listed = ProjectSettings::scenes();
    if (auto at = std::find(listed.begin(), listed.end(), name); at != listed.end())
        return static_cast<int>(at - listed.begin());
    auto it = M().buildIndex.find(name);
    return it == M().buildIndex.end() ? -1 : static_cast<int>(listed.size()) + it->second;
}

void DestroyRoots(Scene* s) {
    // GetRootGameObjects returns a copy, so roots may leave the scene's own list while this loop
    // destroys them.
    for (GameObject* root : s->GetRootGameObjects()) ObjectStore::DestroyNow(root);
}

}  // namespace

void SceneManager::UnloadNow(Scene* s) {
    SceneState& st = M();
    DestroyRoots(s);
    auto it = std::find_if(st.loaded.begin(), st.loaded.end(), [s](const auto& p) { return p.get() == s; });
    if (it == st.loaded.end()) return;
    s->loaded_ = false;
    // Moves ownership before erasing the emptied slot, so the Scene outlives this call and the
    // pointer passed to sceneUnloaded is still valid.
    st.unloaded.push_back(std::move(*it));
    st.loaded.erase(it);
    // Falls back to the scene loaded earliest. A Single load has already made its new scene
    // active, so it does not take this path.
    if (st.active == s) st.active = st.loaded.empty() ? nullptr : st.loaded.front().get();
    SceneManager::sceneUnloaded.Invoke(s);
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    SceneState& s = M();
    // Registering a name again replaces its builder but keeps its first index.
    if (!s.buildIndex.count(name)) {
        const int index = static_cast<int>(s.buildIndex.size());
        s.buildIndex[name] = index;
    }
    s.builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return M().builders.count(name) != 0;
}

void SceneManager::SetFileLoader(FileLoader loader) {
    M().fileLoader = std::move(loader);
}

const SceneManager::FileLoader& SceneManager::GetFileLoader() {
    return M().fileLoader;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The name is not checked here; an unknown one is reported when the request is processed.
    M().queue.push_back(Request{name, mode, nullptr, false, false});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    M().queue.push_back(Request{name, mode, op, false, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The mode is just a placeholder, as ProcessLoads tests the unload flag first and does not
    // read it.
    M().queue.push_back(Request{name, LoadSceneMode::Additive, op, true, false});
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    SceneState& st = M();
    auto builder = st.builders.find(name);
    if (builder == st.builders.end() && !st.fileLoader) {
        Log::Errorf("Scene '{}' couldn't be loaded: it is not registered and there is no scene loader", name);
        return false;
    }
    // Build first, inactive: a scene that fails to load leaves the current one in place.
    auto owned = std::make_unique<Scene>(name, BuildIndexOf(name));
    Scene* scene = owned.get();
    scene->loaded_ = true;
    // Listed before it is built, so GetSceneByName can already find it from inside its builder.
    st.loaded.push_back(std::move(owned));
    // Saved so that a builder which loads another scene gets its own scene back as the target for
    // new objects.
    Scene* outer = st.building;
    st.building = scene;
    bool ok = true;
    if (builder != st.builders.end())
        builder->second(*scene);
    else
        ok = st.fileLoader(*scene, name);
    st.building = outer;
    if (!ok) {
        Log::Errorf("Scene '{}' couldn't be loaded", name);
        // The roots must go first, since erasing the Scene would not destroy them.
        DestroyRoots(scene);
        std::erase_if(st.loaded, [scene](const auto& p) { return p.get() == scene; });
        return false;
    }

    Scene* previous = st.active;
    // An additive load also becomes active when there is no active scene yet.
    if (mode == LoadSceneMode::Single || !st.active) st.active = scene;
    if (mode == LoadSceneMode::Single) {
        // Collected first because UnloadNow erases from the loaded list, which would break a
        // direct walk over it.
        std::vector<Scene*> old;
        for (auto& s : st.loaded)
            if (s.get() != scene) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    // Awake and OnEnable of the whole scene, by execution order.
    scene->activated_ = true;
    Lifecycle::ActivateRoots(scene->GetRootGameObjects(), true);
    // Raised after Awake and OnEnable, so listeners see an awake scene; the active change is
    // announced before the load.
    if (st.active != previous) activeSceneChanged.Invoke(previous, st.active);
    sceneLoaded.Invoke(scene);
    return true;
}

// Plain loads and unloads run one after another in a single call, but an async load holds back
// what is queued behind it. With async A then plain B queued, the first call sets A to 0.9, the
// second loads A if activation is allowed, and the third loads B.
void SceneManager::ProcessLoads() {
    SceneState& st = M();
    while (!st.queue.empty()) {
        Request& req = st.queue.front();
        if (req.unload) {
            // Taken off the queue before the work starts, so callbacks can queue more requests
            // without meeting this one again.
            Request done = std::move(req);
            st.queue.pop_front();
            if (Scene* s = GetSceneByName(done.name)) UnloadNow(s);
            // Completes even when no loaded scene has that name, so a waiting caller is not left
            // hanging.
            done.op->Complete();
            continue;
        }
        if (!req.op) {
            Request done = std::move(req);
            st.queue.pop_front();
            LoadSceneNow(done.name, done.mode);
            continue;
        }
        // An async load takes a frame to read, then waits for activation at 0.9.
        if (!req.started) {
            req.started = true;
            req.op->SetProgress(0.9f);
            return;
        }
        // Asked again on each call; until it is allowed, the requests behind this one wait too.
        if (!req.op->allowSceneActivation()) return;
        Request done = std::move(req);
        st.queue.pop_front();
        LoadSceneNow(done.name, done.mode);
        done.op->Complete();
        return;  // the next load starts next frame
    }
}

Scene* SceneManager::GetActiveScene() {
    return M().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    SceneState& st = M();
    // The DontDestroyOnLoad scene counts as loaded but is refused as the active scene.
    if (!scene || !scene->isLoaded() || scene == st.dontDestroy.get()) return false;
    if (scene == st.active) return true;
    Scene* previous = st.active;
    st.active = scene;
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

// With duplicate names, the one loaded earliest wins.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : M().loaded)
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(M().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = M().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    SceneState& st = M();
    // Made on first use and kept outside the loaded list, so Single loads do not unload it and
    // sceneCount leaves it out. It skips LoadSceneNow, so both flags are set by hand.
    if (!st.dontDestroy) {
        st.dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad");
        st.dontDestroy->loaded_ = true;
        st.dontDestroy->activated_ = true;
    }
    return st.dontDestroy.get();
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    // Only roots can move; an object with a parent stays with its parent's scene.
    if (!go || !scene || go->transform()->parent() || go->scene() == scene) return;
    // Read before the move, because a scene not yet activated keeps its objects inactive.
    // Comparing before and after runs activation or deactivation only on a real change.
    const bool wasActive = go->activeInHierarchy();
    go->transform()->RemoveFromParentList();
    go->transform()->SetSceneRecursive(scene);
    scene->AddRoot(go);
    const bool active = Lifecycle::ComputeActive(go);
    if (active && !wasActive)
        Lifecycle::ActivateTree(go);
    else if (!active && wasActive)
        Lifecycle::DeactivateTree(go);
}

Scene* SceneManager::TargetSceneForNewObjects() {
    SceneState& st = M();
    // Comes before the active scene, so a builder's objects land in the scene it is filling.
    if (st.building) return st.building;
    if (!st.active) {
        // Objects made before any load live in an implicit, already active scene.
        auto s = std::make_unique<Scene>("Untitled");
        s->loaded_ = true;
        s->activated_ = true;
        st.active = s.get();
        st.loaded.push_back(std::move(s));
    }
    return st.active;
}

// Drops the scenes without sceneUnloaded events and relies on Runtime::Reset having destroyed the
// objects first. Builders, build indices and the file loader stay registered.
void SceneManager::Internal_Reset() {
    SceneState& st = M();
    st.queue.clear();
    st.loaded.clear();
    st.unloaded.clear();
    st.dontDestroy.reset();
    st.active = nullptr;
    st.building = nullptr;
    activeSceneChanged.Clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
