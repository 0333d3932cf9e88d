#pragma once

#include "framework/collections/FastList.h"
#include "platform/engine/Routine.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

// Reusable waiters for routines: `co_await Yields::WaitForSeconds(0.5)`. A finished waiter goes back to the
// idle list of its duration, so steady waits allocate nothing.
class Yields {
public:
    class CustomWaitForSeconds : public engine::CustomYieldInstruction {
    public:
        CustomWaitForSeconds(double seconds, FastList<CustomWaitForSeconds*>* poolList)
            : _delay(seconds), _poolList(poolList) {
            Reset();
        }
        // Waits while scaled game time is below the end; once reached it re-arms and returns to its idle list.
        bool keepWaiting() const override;
        void Reset() const;

    private:
        double _delay;
        FastList<CustomWaitForSeconds*>* _poolList;
        mutable double _endTime = 0;
    };

    static CustomWaitForSeconds& WaitForSeconds(double seconds);
    // A waiter that belongs to no idle list.
    static std::unique_ptr<CustomWaitForSeconds> GetWaitForSecondsInstance(double seconds);
    // Empty in the original sense: it waits one frame, not for the end of this one.
    static engine::NextFrame WaitForEndOfFrame() { return {}; }
    static engine::WaitForFixedUpdate WaitForFixedUpdate() { return {}; }
};

}  // namespace game
