#pragma once

#include "ui/actions/ActionBase.h"

#include <memory>
#include <string>

namespace game {

// The per-kind names every leaf kind answers; `Self` gives kTypeName and GetActionTypeName().
template <class Self>
class ActionKind : public ActionBase {
public:
    std::string TypeName() const override { return Self::kTypeName; }
    std::string ActionTypeName() const override { return Self::GetActionTypeName(); }
    static std::unique_ptr<ActionBase> Create() { return std::make_unique<Self>(); }
};

}  // namespace game
