#pragma once

namespace game {

// Hands the physics step's trigger contacts to the bullets they concern, in the step's delivery order: bullets
// take no trigger callbacks of their own, so thousands of them cost nothing to deliver. Runs right after
// each physics step.
class BulletContacts {
public:
    static void Install();
    static void DeliverLastStep();
};

}  // namespace game
