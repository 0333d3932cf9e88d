#pragma once

#include "platform/engine/Transform.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

struct TransformExtension {
    // The first child named `name` (exact); with recursion each child's subtree is searched right after that
    // child and before its next sibling.
    static engine::Transform* GetChildByName(engine::Transform* trans, std::string_view name, bool recursion);
    static std::vector<engine::Transform*> GetChildrenByName(engine::Transform* trans, std::string_view name,
                                                             bool recursion);
    // From the last child to the first, destroys each child's object that passes `checkAction` (all without one).
    static void DestoryAllChildren(engine::Transform* trans, double delayDestoryTime = 0,
                                   const std::function<bool(engine::Transform*)>& checkAction = {});
};

}  // namespace game
