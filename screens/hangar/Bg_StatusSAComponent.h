#pragma once

#include "ui_holders/Bg_StatusSAComponent_Generated.h"

#include "model/items/PlaneExtraAB.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>
#include <string>

namespace game {

// One extra ability of the plane in the upgrade window: locked below its level, unlocked from it on, with the
// unlock played when an upgrade crosses that level.
class Bg_StatusSAComponent : public Bg_StatusSAComponent_Generated {
public:
    static constexpr float kLockedAlpha = 0.75f;
    static constexpr float kUnlockTime = 0.3f;

    std::optional<PlaneExtraAB> mData;
    int mLastLv = 1;
    int mPlaneLv = 1;

    void InitWithData(const PlaneExtraAB& ability, int planeLevel);
    // Answers whether this level crossed the unlock level (the unlock plays once).
    bool CheckLevel(int planeLevel);

    static void Reflect(engine::TypeBuilder<Bg_StatusSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
