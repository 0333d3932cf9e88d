#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes by name. A scene is built by its registered builder, or else by the file
// loader (res/Scenes/<name>.json). Loads run one at a time in the scene-activation step.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using FileLoader = std::function<bool(Scene&, const std::string& name)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // Used for scenes without a builder; answers false when there is no such file.
    static void SetFileLoader(FileLoader loader);
    static const FileLoader& GetFileLoader();

    // Takes effect in the scene-activation step of the current (or, between frames, the next) frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads now, whatever the phase (boot, tests).
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Home of DontDestroyOnLoad objects; never active.
    static Scene* DontDestroyOnLoadScene();
    static void MoveGameObjectToScene(GameObject* go, Scene* scene);

    static Event<Scene*, Scene*> activeSceneChanged;  // previous, new
    static Event<Scene*> sceneLoaded;
    static Event<Scene*> sceneUnloaded;

    // Engine internals.
    static void ProcessLoads();
    static void Internal_Reset();
    // The scene objects created without a parent join: the one being built, else the active one.
    static Scene* TargetSceneForNewObjects();

private:
    static void UnloadNow(Scene* scene);
};

}  // namespace engine
