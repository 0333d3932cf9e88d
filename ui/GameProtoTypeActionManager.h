#pragma once

#include "framework/SingletonHideInHierarchy.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

class ActionBase;

// Named factories of enter and exit actions; the game registers none.
class GameProtoTypeActionManager : public SingletonHideInHierarchy<GameProtoTypeActionManager> {
public:
    using createActionDelegate = std::function<std::unique_ptr<ActionBase>()>;

    // A second registration under one name replaces the first.
    void RegistGameAction(const std::string& actionName, createActionDelegate delegateFunc);
    const std::map<std::string, createActionDelegate>& GetRegistGameActionCreateDic() const {
        return registGameActionCreateDic_;
    }

private:
    std::map<std::string, createActionDelegate> registGameActionCreateDic_;
};

}  // namespace game
