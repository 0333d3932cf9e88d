#pragma once

namespace engine {
class Collider2D;
}

namespace game {

class BeAttackTrigger;

// Hands the physics step's trigger contacts to the bullets they concern, in the step's delivery order: bullets
// take no trigger callbacks of their own, so thousands of them cost nothing to deliver. Runs right after
// each physics step.
class BulletContacts {
public:
    static void Install();
    static void DeliverLastStep();
    // GetComponent<BeAttackTrigger>() of the collider's object, kept while no component anywhere comes or goes.
    static BeAttackTrigger* RelayOf(engine::Collider2D* collider);
    static void Internal_Reset();
};

}  // namespace game
