/*
 * Forwards a routine to the engine's synchronous runner, handing over its ownership.
 */
#include "online/CouroutineManager.h"

#include "platform/engine/Coroutine.h"

namespace game {

bool CouroutineManager::WaitCoroutine(engine::Routine func) {
    return engine::Routines::RunSynchronously(std::move(func));
}

}  // namespace game
