#pragma once

// What the whole packaged road went through, seen from outside the game: every registered window in the order it
// first opened, the ones only the bare window class serves, and the battle's state as each battle ended.
#include "platform/engine/GameObject.h"
#include "tests/support/BattleStateHash.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <cstdint>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace apptest {

// A window whose template names no window class of its own: the plain base is all that serves it.
inline bool ServedByBareTemplate(const engine::GameObject& window) {
    bool base = false;
    bool built = false;
    for (const game::UI_WindowBase* w : window.GetComponents<game::UI_WindowBase>())
        (typeid(*w) == typeid(game::UI_WindowBase) ? base : built) = true;
    return base && !built;
}

class RoadWatch {
public:
    // After every frame.
    void Observe() {
        if (!game::UI_Manager::IsInstantiated()) return;
        game::UI_Manager& ui = *game::UI_Manager::GetInstance();
        for (const auto& [name, path] : ui.GetRegisterPrefabPathWindowDic()) {
            const engine::GameObject* window = ui.GetWindow<engine::GameObject>(name);
            if (!window || !seen_.insert(name).second) continue;
            opened.push_back(name);
            if (ServedByBareTemplate(*window)) bare.push_back(name);
        }
        // The last frame of a battle is the one before its battle window closes.
        const bool battle = ui.IsWindowExist("UI_InGame");
        if (battle) lastBattleHash_ = testsupport::BattleStateHash::Of();
        if (inBattle_ && !battle) battleEnds.push_back(lastBattleHash_);
        inBattle_ = battle;
    }

    std::vector<std::string> opened;
    std::vector<std::string> bare;
    std::vector<std::uint64_t> battleEnds;

private:
    std::set<std::string> seen_;
    bool inBattle_ = false;
    std::uint64_t lastBattleHash_ = 0;
};

}  // namespace apptest
