#pragma once

#include "platform/engine/Event.h"

#include <functional>
#include <string>

namespace engine {

class SpriteAtlas;

// Late binding of sprite atlases. When a sprite of an atlas that is not loaded is needed, the engine asks the
// game for the atlas by its tag and the game answers through the callback, now or frames later (or never);
// an atlas the game loads itself is announced as registered.
class SpriteAtlasManager {
public:
    using BindCallback = std::function<void(SpriteAtlas*)>;

    static Event<const std::string&, const BindCallback&>& atlasRequested();
    static Event<SpriteAtlas*>& atlasRegistered();

    // Asks the listeners for the atlas of `tag`; false when nobody listens (the sprite stays blank).
    static bool RequestAtlas(const std::string& tag, const BindCallback& bind);
    // Announces an atlas that has been loaded; null is ignored.
    static void RegisterAtlas(SpriteAtlas* atlas);

    // No listeners (between tests; Runtime::Reset does this).
    static void Internal_Reset();
};

}  // namespace engine
