#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// An editor aid, not used by the game: a plane that flies to where the first touch meets the playfield
// surface (layer 8), banking toward its side, to the battle music.
class PlayerTest : public engine::Behaviour {
public:
    float mPlayerStayPosY_ = 0;
    float mMoveSpeed_ = 1;
    float mRotateSpeed_ = 1;
    engine::Vector3 mDestPos_{};

    static void Reflect(engine::TypeBuilder<PlayerTest>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
