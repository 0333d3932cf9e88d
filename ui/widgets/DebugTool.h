#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The process-wide holder of the backup remote configuration (a JSON object set in the first scene), which
// the ad rules read when the SDK's remote value lacks a key. It also says whether the debug tools are on:
// the project setting "debugTools", off by default and in the packaged settings.
class DebugTool : public engine::Behaviour {
public:
    std::string remoteConfig;

    static DebugTool* Instance();
    // Makes the packaged tool ("UI/Widgets/DebugTool", kept across scene loads) unless one lives; the engine
    // runs it before the first scene loads.
    static void EnsureLoaded();
    static bool IsDebugToolsEnabled();

    static void Reflect(engine::TypeBuilder<DebugTool>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
