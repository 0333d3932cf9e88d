#pragma once

#include "ui/actions/ActionBase.h"

#include <memory>
#include <string>

namespace game {

// What every leaf kind answers by itself: `Self` gives GetActionTypeName(). Its kind name and copies come
// from the record registry (ENGINE_REGISTER_RECORD(ActionBase, Self) in its .cpp).
template <class Self>
class ActionKind : public ActionBase {
public:
    std::string ActionTypeName() const override { return Self::GetActionTypeName(); }
    static std::unique_ptr<ActionBase> Create() { return std::make_unique<Self>(); }
};

}  // namespace game
