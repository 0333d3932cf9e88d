/*
 * Keeps lookup tables over the list of registered game actions, so that one can be found by name
 * or description, and edits that list. The tables hold positions in the list, not pointers, so
 * each add, delete or swap made here ends by rebuilding them through InitFindDic. Lookups load the
 * data on demand, while the editing calls work on what is already loaded and do nothing without
 * it. A hook registered at program start loads the data after the first scene.
 */
#include "ui/actions/GameActionManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

#include <utility>

namespace game {

void GameActionManager::InitWhenEngineStart() {
    GetInstance()->InitWhenGameActionRefresh();
}

void GameActionManager::InitWhenGameActionRefresh() {
    m_GameActionsData = GameActions::getData();
    // Set even when getData returned nothing, so lookups do not try to load a missing registry
    // again and again.
    loaded_ = true;
    InitFindDic();
    int count = m_GameActionsData ? static_cast<int>(m_GameActionsData->m_Actions.size()) : 0;
    engine::Log::Info(engine::StringFormat::Format("[GameActionManager]InitWhenGameActionRefresh {0}", count));
}

void GameActionManager::InitFindDic() {
    m_GameActionFindByNameDic.clear();
    m_GameActionFindByDescriptionDic.clear();
    m_GameActionsDescription.clear();
    if (!m_GameActionsData) return;
    const auto& actions = m_GameActionsData->m_Actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const GameAction& a = actions[i];
        // emplace keeps the entry already there, so of two actions with the same name the first in
        // the list is found; the second stays in the list and can still be reached by its
        // description if that is unique.
        if (!m_GameActionFindByNameDic.emplace(a.m_Name, i).second)
            engine::Log::Error(engine::StringFormat::Format("GameAction 名称重复:{0}", a.m_Name));
        if (m_GameActionFindByDescriptionDic.emplace(a.m_Description, i).second)
            m_GameActionsDescription.push_back(a.m_Description);
        else
            engine::Log::Error(engine::StringFormat::Format("GameAction 描述重复:{0}", a.m_Description));
    }
}

void GameActionManager::EnsureLoaded() {
    // A nonzero id with a null Ref means the data was loaded once and has since been destroyed; a
    // Ref that was empty from the start has id 0 and does not count as gone.
    bool gone = m_GameActionsData.InstanceID() != 0 && !m_GameActionsData;
    if (!loaded_ || gone) InitWhenGameActionRefresh();
}

GameAction* GameActionManager::At(std::size_t index) {
    // The position comes from the tables, which may be older than the list if it was changed
    // through GameActionsData().
    if (!m_GameActionsData || index >= m_GameActionsData->m_Actions.size()) return nullptr;
    return &m_GameActionsData->m_Actions[index];
}

GameAction* GameActionManager::GetActionByName(const std::string& name) {
    EnsureLoaded();
    auto it = m_GameActionFindByNameDic.find(name);
    return it == m_GameActionFindByNameDic.end() ? nullptr : At(it->second);
}

GameAction* GameActionManager::GetActionByDescription(const std::string& des) {
    EnsureLoaded();
    auto it = m_GameActionFindByDescriptionDic.find(des);
    return it == m_GameActionFindByDescriptionDic.end() ? nullptr : At(it->second);
}

bool GameActionManager::IsActionNameNotRegisted(const std::string& name) {
    return !GetActionByName(name);
}

bool GameActionManager::IsActionDescriptionNotRegisted(const std::string& description) {
    return !GetActionByDescription(description);
}

const std::vector<std::string>& GameActionManager::GetAllActionsDescription() {
    // Unlike the lookups, this reloads whenever the list is missing or empty.
    if (!m_GameActionsData || m_GameActionsData->m_Actions.empty()) InitWhenGameActionRefresh();
    return m_GameActionsDescription;
}

GameActions* GameActionManager::GameActionsData() {
    if (!m_GameActionsData) InitWhenGameActionRefresh();
    return m_GameActionsData.get();
}

GameAction* GameActionManager::AddGameAction(const std::string& name, const std::string& des,
                                             const ActionSequence* clone) {
    if (!m_GameActionsData || m_GameActionFindByNameDic.count(name) || m_GameActionFindByDescriptionDic.count(des))
        return nullptr;
    auto& actions = m_GameActionsData->m_Actions;
    if (clone)
        actions.emplace_back(name, des, *clone);
    else
        actions.emplace_back(name, des);
    InitFindDic();
    // InitFindDic just reads the list, so the new element is still the last one. Growing the list
    // can move its elements, which makes pointers from earlier lookups invalid.
    return &actions.back();
}

void GameActionManager::DeleteAt(std::size_t index) {
    auto& actions = m_GameActionsData->m_Actions;
    actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing shifts later positions: with A, B, C at 0, 1, 2, deleting B puts C at 1.
    InitFindDic();
}

void GameActionManager::DeleteGameActionByName(const std::string& name) {
    auto it = m_GameActionFindByNameDic.find(name);
    if (it != m_GameActionFindByNameDic.end() && m_GameActionsData) DeleteAt(it->second);
}

void GameActionManager::DeleteGameActionByDescription(const std::string& des) {
    auto it = m_GameActionFindByDescriptionDic.find(des);
    if (it != m_GameActionFindByDescriptionDic.end() && m_GameActionsData) DeleteAt(it->second);
}

void GameActionManager::Swap(std::size_t a, std::size_t b) {
    auto& actions = m_GameActionsData->m_Actions;
    std::swap(actions[a], actions[b]);
    InitFindDic();
}

void GameActionManager::MoveUpGameActionByName(const std::string& name) {
    auto it = m_GameActionFindByNameDic.find(name);
    if (it == m_GameActionFindByNameDic.end() || !m_GameActionsData || it->second == 0) return;
    Swap(it->second, it->second - 1);
}

void GameActionManager::MoveDownGameActionByName(const std::string& name) {
    auto it = m_GameActionFindByNameDic.find(name);
    if (it == m_GameActionFindByNameDic.end() || !m_GameActionsData) return;
    // The last action stays put: with three actions, position 2 gives 3, which is not below the
    // size.
    if (it->second + 1 >= m_GameActionsData->m_Actions.size()) return;
    Swap(it->second, it->second + 1);
}

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::Runtime::AddAfterFirstSceneLoad([] { GameActionManager::InitWhenEngineStart(); });
    return true;
}();
}  // namespace

}  // namespace game
