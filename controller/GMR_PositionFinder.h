#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// On its first frame moves its object onto the object registered under `mFindName_`, as a child of it when
// `mSetParent_`.
class GMR_PositionFinder : public engine::Behaviour {
public:
    std::string mFindName_;
    bool mSetParent_ = true;

    static void Reflect(engine::TypeBuilder<GMR_PositionFinder>& t);

protected:
    void Start() override;
};

}  // namespace game
