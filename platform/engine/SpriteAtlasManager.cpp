/*
 * Relays atlas requests and atlas registrations to subscribers through two events held in one
 * function-local state. No atlas is stored here: a request passes the tag and the bind callback on
 * to the handlers.
 */
#include "platform/engine/SpriteAtlasManager.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteAtlas.h"

namespace engine {
namespace {

struct AtlasEvents {
    Event<const std::string&, const SpriteAtlasManager::BindCallback&> requested;
    Event<SpriteAtlas*> registered;
};

AtlasEvents& E() {
    static AtlasEvents events;
    return events;
}

}  // namespace

Event<const std::string&, const SpriteAtlasManager::BindCallback&>& SpriteAtlasManager::atlasRequested() {
    return E().requested;
}

Event<SpriteAtlas*>& SpriteAtlasManager::atlasRegistered() {
    return E().registered;
}

// True means that the event was raised, not that a handler has called `bind`.
bool SpriteAtlasManager::RequestAtlas(const std::string& tag, const BindCallback& bind) {
    if (!E().requested) return false;
    E().requested.InvokeGuarded("atlasRequested handler", tag, bind);
    return true;
}

void SpriteAtlasManager::RegisterAtlas(SpriteAtlas* atlas) {
    if (atlas) E().registered.InvokeGuarded("atlasRegistered handler", atlas);
}

// Drops the subscribers of both events, so handlers added before a reset are not called after it.
void SpriteAtlasManager::Internal_Reset() {
    E().requested.Clear();
    E().registered.Clear();
}

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddResetHook(&SpriteAtlasManager::Internal_Reset);
    return true;
}();

}  // namespace

}  // namespace engine
