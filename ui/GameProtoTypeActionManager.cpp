/*
 * Stores action factories by name, taking over the delegate passed in, and logs each registration
 * when the config asks for it.
 */
#include "ui/GameProtoTypeActionManager.h"

#include "platform/engine/Log.h"
#include "ui/GlobleConfig.h"

namespace game {

void GameProtoTypeActionManager::RegistGameAction(const std::string& actionName, createActionDelegate delegateFunc) {
    registGameActionCreateDic_[actionName] = std::move(delegateFunc);
    if (GlobleConfig::IsShowGameProtoTypeActionInitLog())
        engine::Log::Info("[GameProtoTypeActionManager]RegistGameAction " + actionName);
}

}  // namespace game
