/*
 * Hands out timed waiters and recycles them by duration. WaitForSeconds takes an idle waiter or
 * creates one, and keepWaiting puts it back when its time is up.
 */
#include "framework/Yields.h"

#include "platform/engine/Time.h"

namespace game {
namespace {

// `owned` keeps the pooled waiters alive for the whole run; the lists hold plain pointers to the
// idle ones.
struct WaiterStore {
    std::map<double, std::unique_ptr<FastList<Yields::CustomWaitForSeconds*>>> _waitForSeconds;
    std::vector<std::unique_ptr<Yields::CustomWaitForSeconds>> owned;
};

WaiterStore& Store() {
    static WaiterStore store;
    return store;
}

}  // namespace

bool Yields::CustomWaitForSeconds::keepWaiting() const {
    if (engine::Time::time() < _endTime) return true;
    Reset();
    // From here another routine may be given this waiter, so a caller must not hold on to it after
    // false.
    if (_poolList) _poolList->Add(const_cast<CustomWaitForSeconds*>(this));
    return false;
}

void Yields::CustomWaitForSeconds::Reset() const {
    _endTime = engine::Time::time() + _delay;
}

Yields::CustomWaitForSeconds& Yields::WaitForSeconds(double seconds) {
    WaiterStore& store = Store();
    // The key is the exact double, so 0.3 and 0.1 + 0.2 use separate lists.
    auto& list = store._waitForSeconds[seconds];
    if (!list) list = std::make_unique<FastList<CustomWaitForSeconds*>>();
    CustomWaitForSeconds* waiter = nullptr;
    if (list->Count() == 0) {
        store.owned.push_back(std::make_unique<CustomWaitForSeconds>(seconds, list.get()));
        waiter = store.owned.back().get();
    } else {
        waiter = (*list)[list->Count() - 1];
        list->RemoveLast(true);
    }
    waiter->Reset();
    return *waiter;
}

std::unique_ptr<Yields::CustomWaitForSeconds> Yields::GetWaitForSecondsInstance(double seconds) {
    return std::make_unique<CustomWaitForSeconds>(seconds, nullptr);
}

}  // namespace game
