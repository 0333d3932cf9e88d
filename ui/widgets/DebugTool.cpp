/*
 * Keeps one persistent tool object that supplies a local configuration string to SDKHelper. A boot
 * hook instantiates it from a resource before the first scene, and Awake makes the new object the
 * current instance and installs the configuration source. A later instance takes over the same
 * slot.
 */
#include "ui/widgets/DebugTool.h"

#include "framework/sdk/SDKHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {

constexpr const char* kTemplate = "UI/Widgets/DebugTool";

engine::Ref<DebugTool>& Living() {
    static engine::Ref<DebugTool> instance;
    // A static initializer runs once, so the reset hook is added a single time however often
    // Living is called.
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { instance = nullptr; });
        return true;
    }();
    (void)hooked;
    return instance;
}

// The tool is there before the first scene loads, so no ad rule is read before it; a first scene that carries
// its own takes over.
[[maybe_unused]] const bool kBootHook =
    (engine::Runtime::AddBeforeFirstSceneLoad([] { DebugTool::EnsureLoaded(); }), true);

}  // namespace

void DebugTool::EnsureLoaded() {
    if (Instance()) return;
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(kTemplate);
    if (!original)
        return engine::Log::Warning(std::string("DebugTool: no \"") + kTemplate + "\"; no backup remote configuration");
    // The copy is not kept here because it records itself in Awake.
    engine::Object::Instantiate(original.get());
}

DebugTool* DebugTool::Instance() {
    return Living().get();
}

bool DebugTool::IsDebugToolsEnabled() {
    const auto& raw = engine::ProjectSettings::raw();
    // A missing or non-boolean setting counts as disabled.
    auto it = raw.find("debugTools");
    return it != raw.end() && it->is_boolean() && it->get<bool>();
}

void DebugTool::Awake() {
    // Keeps the tool alive across scene changes.
    DontDestroyOnLoad(gameObject());
    Living() = this;
    // The lambda captures no pointer and looks the instance up on each call, so once the tool is
    // gone it yields no value.
    SDKHelper::LocalConfigSource = []() -> std::optional<std::string> {
        if (DebugTool* tool = Instance()) return tool->remoteConfig;
        return std::nullopt;
    };
}

void DebugTool::OnDestroy() {
    // Only the current instance clears the slot; an older one destroyed after a takeover must not
    // erase its successor.
    if (Living().get() == this) Living() = nullptr;
}

void DebugTool::Reflect(engine::TypeBuilder<DebugTool>& t) {
    t.Field("remoteConfig", &DebugTool::remoteConfig);
}

ENGINE_REGISTER_TYPE(DebugTool);

}  // namespace game
