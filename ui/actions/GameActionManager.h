#pragma once

#include "framework/SingletonHideInHierarchy.h"
#include "ui/actions/GameActions.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Index of the action registry by name and by description.
class GameActionManager : public SingletonHideInHierarchy<GameActionManager> {
public:
    // Engine start-up hook.
    static void InitWhenEngineStart();
    void InitWhenGameActionRefresh();
    void InitFindDic();

    // Null for an unregistered key (valid while the registry stays loaded).
    GameAction* GetActionByName(const std::string& name);
    GameAction* GetActionByDescription(const std::string& des);
    bool IsActionNameNotRegisted(const std::string& name);
    bool IsActionDescriptionNotRegisted(const std::string& description);
    const std::vector<std::string>& GetAllActionsDescription();
    GameActions* GameActionsData();

    // Editor operations.
    GameAction* AddGameAction(const std::string& name, const std::string& des, const ActionSequence* clone);
    void DeleteGameActionByName(const std::string& name);
    void DeleteGameActionByDescription(const std::string& des);
    void MoveUpGameActionByName(const std::string& name);
    void MoveDownGameActionByName(const std::string& name);

private:
    // The registry went away (unloaded): read it again before answering.
    void EnsureLoaded();
    GameAction* At(std::size_t index);
    void DeleteAt(std::size_t index);
    void Swap(std::size_t a, std::size_t b);

    engine::Ref<GameActions> m_GameActionsData;
    bool loaded_ = false;
    std::unordered_map<std::string, std::size_t> m_GameActionFindByNameDic;
    std::unordered_map<std::string, std::size_t> m_GameActionFindByDescriptionDic;
    std::vector<std::string> m_GameActionsDescription;
};

}  // namespace game
